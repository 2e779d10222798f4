/*
 * Shows a shop card's goods as pooled card pictures and reports the chosen one by its index in
 * businessData->goods. Init stores the callback and the data, then DisplayView builds the cards
 * and records in cDic which index each card stands for; the pointer handlers look the card up
 * there. A press opens a tooltip or starts a timed popup, and the release undoes either. Cards,
 * tooltip and timer all have to be given back before the view closes, which Close does.
 */
#include "screens/SelectCard.h"

#include <string>
#include <vector>

#include "board/MainGame.h"
#include "core/BusinessData.h"
#include "core/CardType.h"
#include "core/CharacterData.h"
#include "core/ConfigManager.h"
#include "core/EquipmentData.h"
#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "presentation/GameLabel.h"
#include "presentation/TextFormat.h"
#include "presentation/UIManager.h"
#include "screens/Card_UI.h"
#include "screens/SkillBoard.h"

// The callback may be missing or an empty value, which leaves clickAction empty, and it is tested
// before each call. The data is required: at(1) throws when it is absent, and the cast throws when
// its type differs.
void SelectCard::Init(const ViewArgs& args) {
  clickAction = args.size() > 0 && args[0].has_value() ? std::any_cast<std::function<void(int)>>(args[0])
                                                        : std::function<void(int)>();
  businessData = std::any_cast<std::shared_ptr<BusinessData>>(args.at(1));
  DisplayView();
  DrawText();
}

void SelectCard::DisplayView() {
  // Old cards go back first, so a redraw neither doubles the rows nor leaves stale pointers in
  // cDic.
  RecoverUICard();
  const wf::ObjectRef<SelectCard> self = this;
  const std::string currency = GameLabel::ConvertUrlLabel(UrlLabel::Mana);
  for (std::size_t i = 0; i < businessData->goods.size(); ++i) {
    const CardGoods& goods = businessData->goods[i];
    // Indices 0 to 3 go to the upper row and those from 4 on to the lower one.
    Card_UI* card = Card_UI::CreateUICard(goods.cid, goods.quality, true, i < kUpperRow ? upContent : downContent);
    // A card that could not be made is skipped without shifting the numbering, because i still
    // counts the goods.
    if (card == nullptr) continue;
    cDic[card] = static_cast<int>(i);
    card->WriteOtherMes(std::to_string(goods.price) + currency);
    const bool inStock = goods.amount > 0;
    // Set in both cases, so the result does not depend on how a reused card was left.
    card->Content()->SetActive(inStock);
    if (!inStock) {
      // Empty callbacks replace any the card still holds from earlier use.
      card->SetCallbacks({}, {}, {});
      continue;
    }
    card->SetCallbacks(
        [self](Card_UI* c) {
          if (SelectCard* picker = self.Get()) picker->OnCardUIPointerClick(c);
        },
        [self](Card_UI* c, wf::PointerEventData& pointer) {
          if (SelectCard* picker = self.Get()) picker->OnCardUIPointerDown(c, pointer);
        },
        [self](Card_UI* c) {
          if (SelectCard* picker = self.Get()) picker->OnCardUIPointerUp(c);
        });
  }
}

void SelectCard::DrawText() {
  const Language& pack = GameManager::instance->languageManager->GetLanguageText();
  // The number shown is one more than the restocks so far: a refreshCount of 2 reads 3.
  refreshTx->SetText(std::to_string(businessData->refreshCount + 1) + GameLabel::ConvertUrlLabel(UrlLabel::Mana) + "\n" +
                     pack.common.at(kRestockText));
}

void SelectCard::OnCardUIPointerClick(Card_UI* card) {
  const auto found = cDic.find(card);
  if (found == cDic.end()) return;
  // The callback runs before Close, because Close empties cDic and the found entry with it.
  if (clickAction) clickAction(found->second);
  Close();
}

// Characters open a detail popup only after kHoldTime; materials, consumables and skills show
// their text at once at the pointer.
void SelectCard::OnCardUIPointerDown(Card_UI* card, wf::PointerEventData& pointer) {
  const auto found = cDic.find(card);
  if (found == cDic.end()) return;
  const CardGoods& goods = businessData->goods.at(static_cast<std::size_t>(found->second));
  const Card& record = GameManager::Config().cards.at(static_cast<std::size_t>(goods.cid));
  const GameManager& root = *GameManager::instance;
  std::string text;
  switch (static_cast<CardType>(record.type)) {
    case CardType::Player: {
      // The id is copied because the action runs later, when the goods entry may have been
      // replaced.
      const int id = goods.cid;
      StartRoutine(DelayAction(kHoldTime, [id] {
        GameManager::instance->uIManager->CreatePopupView(View::CharDetail, {std::make_shared<CharacterData>(id)});
      }));
      return;
    }
    case CardType::Material: {
      const AffixValue affix = EquipmentData::ConvertRealValues(record.values, goods.quality);
      text = root.GetAffixDes(affix.id, affix.values);
      break;
    }
    case CardType::Consumable:
      text = root.languageManager->GetLanguageText().cardDescription.at(static_cast<std::size_t>(record.description));
      break;
    case CardType::Skill:
      // A skill record without values falls back to skill 0 instead of reading past the end.
      text = SkillBoard::GetSkillDes(record.values.empty() ? 0 : static_cast<int>(record.values[0]), 1);
      break;
    default:
      return;
  }
  // Kept so that OnCardUIPointerUp can return it to the pool.
  affixDes = root.uIManager->CreateAffixDes(text, pointer.position);
}

// Ends a press of either kind; the card is not used, so Close can pass null. Stopping all routines
// cancels a hold still waiting, and would also stop any other routine started on this view.
void SelectCard::OnCardUIPointerUp(Card_UI*) {
  if (affixDes != nullptr) {
    GameManager::instance->uIManager->affixDesPool.Put(affixDes);
    // Cleared so that a second call, such as the one from Close after a release, does not put the
    // same object in the pool twice.
    affixDes = nullptr;
  }
  StopAllRoutines();
}

// Both parameters are taken by value, so they live in the coroutine and are still valid after the
// wait.
wf::Routine SelectCard::DelayAction(float seconds, std::function<void()> action) {
  co_await wf::WaitSeconds(seconds);
  action();
}

// Draws new goods, then updates what depends on them: cards, the message with the debt after the
// restock, and the button text. Without a board the day is 0 and no random source is passed. The
// callback gets the current index again and the picker stays open.
void SelectCard::RefreshGoods() {
  MainGame* board = MainGame::Instance;
  businessData->MoneyRefresh(board != nullptr ? board->GetDay() : 0, board != nullptr ? board->equipmentRandom.get() : nullptr);
  DisplayView();
  const Language& pack = GameManager::instance->languageManager->GetLanguageText();
  GameManager::instance->uIManager->CreateRemindBoard(
      TextFormat::Format(pack.remind.at(kRestockRemind), {std::to_string(businessData->debt)}) +
      GameLabel::ConvertUrlLabel(UrlLabel::Mana));
  DrawText();
  if (clickAction) clickAction(businessData->currIdx);
}

void SelectCard::RecoverContent(wf::GameObject* row) { Card_UI::RecoverAll(row); }

void SelectCard::RecoverUICard() {
  cDic.clear();
  RecoverContent(upContent);
  RecoverContent(downContent);
}

void SelectCard::Close() {
  // Comes first, so that no tooltip stays on screen and no pending hold opens a popup after the
  // picker has closed.
  OnCardUIPointerUp(nullptr);
  RecoverUICard();
  PopUpView::Close();
}
