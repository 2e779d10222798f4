/*
 * Runs a single card on the board: its look, its links to the cards it is stacked with, its
 * lifetime and its return to the pool. A stack is a doubly linked chain in which fatCard is the
 * card below and childCard the one above it in the stack; each child hangs one title bar lower on
 * screen and follows its parent in Update. SetChild is the full operation, with placement, board
 * registration and crafting, while SetChildCard changes just the links. Init must reset whatever
 * Recover or an earlier use left behind, because card objects are reused.
 */
#include "board/CardBase.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "board/BoardArt.h"
#include "board/CardDraggable.h"
#include "board/CraftEngine.h"
#include "board/MainGame.h"
#include "core/BusinessData.h"
#include "core/CardIds.h"
#include "core/CardType.h"
#include "core/CharacterData.h"
#include "core/GameManager.h"
#include "core/IconPath.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "core/Numbers.h"
#include "platform/loop/Time.h"
#include "platform/render/Image.h"
#include "platform/render/Shadow.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "presentation/EffectManager.h"
#include "presentation/EffectSpace.h"
#include "presentation/UIManager.h"

namespace {

// Share of the remaining distance covered per second of frame time: at 60 frames a second a
// stacked card closes a quarter of the gap each frame.
constexpr float kFollowRate = 15.0f;
constexpr float kPushAlone = 10.0f;
constexpr float kPushCarrying = 6.0f;
constexpr float kGameOverDelay = 1.0f;
constexpr int kDefeat = 0;

void Show(wf::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

void Show(wf::Component* component, bool shown) {
  if (component != nullptr) component->GetGameObject()->SetActive(shown);
}

// The id is the index into the card table. An id outside it throws, a negative one included, since
// the cast turns it into a huge index.
const Card& Record(int id) { return GameManager::Config().cards.at(static_cast<std::size_t>(id)); }

}  // namespace

float CardBase::TitleBarHeight() const { return titleBar != nullptr ? titleBar->GetSize().y : 0.0f; }

// Prepares a new or reused card for the given data, which must be set and have a valid id.
void CardBase::Init(std::shared_ptr<CardData> data) {
  cData = std::move(data);
  isInteract = false;
  recovering = false;
  const Card& record = Record(cData->id);

  // Uses the plain link setters, so clearing old links neither registers cards with the board nor
  // starts crafting.
  SetChildCard(nullptr);
  SetFatCard(nullptr);

  if (slider != nullptr) {
    slider->SetValue(0.0f);
    Show(slider, false);
  }
  if (shadow != nullptr) shadow->effectDistance = CardDraggable::kRestShadow;
  Show(lineFarme, false);
  Show(otherInfo, false);
  Show(battleSgin, false);
  Show(progressSlider, false);

  if (lifeSlider != nullptr) {
    // A lifetime of 0 means the card does not expire. The hidden bar is also what makes
    // BroadcastTimeToCards skip it. The range is set before the value, so the value is not
    // measured against the previous card's range.
    Show(lifeSlider, record.lifetime > 0.0f);
    lifeSlider->SetRange(0.0f, record.lifetime);
    lifeSlider->SetValue(cData->lifetime);
  }
  Show(streamerEffect, record.precious);

  LoadImage();
  DrawText();
}

void CardBase::LoadImage() {
  const int type = cData->type;
  if (icon != nullptr) {
    if (auto* iconShadow = icon->GetGameObject()->GetComponent<wf::Shadow>()) {
      iconShadow->SetEnabled(type != static_cast<int>(CardType::Field) && type != static_cast<int>(CardType::Event) &&
                             type != static_cast<int>(CardType::Businessman));
    }
    BoardArt::ApplySprite(icon, IconPath::Key(IconPath::cardIcon, cData->id), BoardArt::CardPicture(type));
  }
  if (bg != nullptr) {
    BoardArt::ApplySprite(bg, IconPath::Key(IconPath::cardBg, cData->quality), BoardArt::QualityBackground(cData->quality));
  }
}

void CardBase::DrawText() {
  if (cName != nullptr && GameManager::instance != nullptr && GameManager::instance->languageManager != nullptr) {
    const Language& pack = GameManager::instance->languageManager->GetLanguageText();
    BoardArt::SetTitle(cName, pack.cards.at(static_cast<std::size_t>(cData->id)));
  }
  UpdateOtherInfo();
}

// Shows the merchant's current offer. An index outside the goods list or an amount of 0 hides both
// the sign and the payment bar.
void CardBase::UpdateOtherInfo() {
  if (cData == nullptr || cData->id != CardIds::Merchant) return;
  const BusinessData* shop = GetBusinessData();
  const CardGoods* goods = nullptr;
  if (shop != nullptr && shop->currIdx >= 0 && static_cast<std::size_t>(shop->currIdx) < shop->goods.size()) {
    goods = &shop->goods[static_cast<std::size_t>(shop->currIdx)];
  }
  const bool shown = goods != nullptr && goods->amount > 0;
  Show(battleSgin, shown);
  Show(progressSlider, shown);
  if (!shown) return;
  if (battleSgin != nullptr && battleSgin->GetChildCount() > 0) {
    if (auto* picture = battleSgin->GetChild(0)->GetComponent<wf::Image>()) {
      // The type merely selects the drawn fallback picture, so goods without a card record can use
      // the consumable one.
      const int goodsType = goods->cid >= 0 && static_cast<std::size_t>(goods->cid) < GameManager::Config().cards.size()
                                ? Record(goods->cid).type
                                : static_cast<int>(CardType::Consumable);
      BoardArt::ApplySprite(picture, IconPath::Key(IconPath::cardIcon, goods->cid), BoardArt::CardPicture(goodsType));
    }
  }
  if (progressSlider != nullptr) {
    // The bar fills towards debt plus price: with a debt of 5, a price of 20 and 10 paid, it
    // stands at 10 of 25.
    progressSlider->SetRange(0.0f, static_cast<float>(shop->debt + goods->price));
    progressSlider->SetValue(static_cast<float>(shop->payMoney));
  }
}

// Keeps both directions of the link in agreement and refuses links that would close a loop; the
// walks along a stack depend on that. The old child is released first, and setting the same child
// again simply restores its link.
void CardBase::SetChildCard(CardBase* value) {
  if (value == this) throw InvalidOperationError("卡片不能将自己设为父卡片");
  if (value != nullptr && IsAncestorOf(value)) throw InvalidOperationError("设置子卡片会导致循环引用");
  if (childCard != nullptr) childCard->SetFatCard(nullptr);
  childCard = value;
  if (value != nullptr) value->SetFatCard(this);
}

void CardBase::SetChild(CardBase* newChild) {
  MainGame* board = MainGame::Instance;
  if (newChild != nullptr) {
    // A card has one parent at most, so it must be detached from another stack before it is
    // attached here.
    if (newChild->fatCard != nullptr && newChild->fatCard != this) {
      throw InvalidOperationError("目标卡片已属于其他父卡片");
    }
    SetChildCard(newChild);
    const wf::Vec3 here = GetTransform()->GetLocalPosition();
    newChild->GetTransform()->SetLocalPosition({here.x, here.y - TitleBarHeight() * scale, here.z});
    // A card that joins a stack leaves the board's register, and one that is released below is
    // registered again, so it is the bottom cards that remain listed.
    if (board != nullptr) board->UnregisterCard(newChild);
    return;
  }
  if (childCard != nullptr) {
    CardBase* former = childCard;
    former->SetFatCard(nullptr);
    SetChildUnchecked(nullptr);
    if (board != nullptr) board->RegisterCard(former);
  }
  // Reached on release only, since attaching returns earlier: the shortened stack may now craft
  // something else.
  Craft();
}

void CardBase::DisconnectLink() {
  SetChild(nullptr);
  if (fatCard != nullptr) fatCard->SetChild(nullptr);
}

// Walks down the fatCard links from this card and returns true if the given card is among those
// below it. SetChildCard uses this to detect that a proposed child already carries this card. The
// walk also ends if it comes back to this card.
bool CardBase::IsAncestorOf(const CardBase* card) const {
  if (card == nullptr) return false;
  for (const CardBase* below = fatCard; below != nullptr && below != this; below = below->fatCard) {
    if (below == card) return true;
  }
  return false;
}

std::vector<CardBase*> CardBase::GetAllChilds() const {
  std::vector<CardBase*> childs;
  // The set starts with this card, so a loop leading back to it raises an error instead of running
  // forever. The result lists the nearest card first.
  std::unordered_set<const CardBase*> seen{this};
  for (CardBase* above = childCard; above != nullptr; above = above->childCard) {
    if (!seen.insert(above).second) throw InvalidOperationError("检测到子卡片循环引用，无法继续获取所有子卡片");
    childs.push_back(above);
  }
  return childs;
}

std::vector<CardBase*> CardBase::GetAllFathers() const {
  std::vector<CardBase*> fathers;
  std::unordered_set<const CardBase*> seen{this};
  for (CardBase* below = fatCard; below != nullptr; below = below->fatCard) {
    if (!seen.insert(below).second) throw InvalidOperationError("检测到循环引用（可能是非法修改导致）");
    fathers.push_back(below);
  }
  return fathers;
}

int CardBase::ChildCount() const {
  int count = 0;
  for (const CardBase* above = childCard; above != nullptr; above = above->childCard) ++count;
  return count;
}

CardBase* CardBase::TopCard() {
  CardBase* top = this;
  while (top->childCard != nullptr) top = top->childCard;
  return top;
}

wf::Vec2 CardBase::LimitPosition(wf::Vec2 p, int childCount) const {
  if (MainGame::Instance == nullptr) return p;
  return MainGame::Instance->LimitCardPosition(p, TitleBarHeight(), childCount);
}

// Covers the whole stack above this card. At scale 0.5 with an 88 title bar, a 400 by 520 card
// with two children measures 200 by 348, because each child adds 44.
wf::Vec2 CardBase::Size() const {
  const wf::Vec2 own = GetRectTransform() != nullptr ? GetRectTransform()->GetSize() : wf::Vec2{};
  const float stacked = scale * TitleBarHeight() * static_cast<float>(ChildCount());
  return {own.x * scale, own.y * scale + stacked};
}

wf::Rect CardBase::WorldRect() const {
  const float stacked = scale * TitleBarHeight() * static_cast<float>(ChildCount());
  const wf::Vec2 size = Size();
  const wf::Vec3 p = GetTransform()->GetLocalPosition();
  // Children hang downward, so the rectangle's centre lies half the stacked height below the
  // card's own. For the 200 by 348 stack at the origin it runs from -218 up to 130, and 130 is the
  // card's own top edge.
  return {p.x - size.x / 2.0f, p.y - size.y / 2.0f - stacked / 2.0f, size.x, size.y};
}

wf::Vec2 CardBase::LocalPosition() const { return GetTransform()->GetLocalPosition().XY(); }

wf::Vec3 CardBase::WorldPosition() const { return GetTransform()->GetPosition(); }

wf::Vec3 CardBase::EffectPosition() const { return EffectSpace::WorldPosition(*GetGameObject()); }

void CardBase::DisplayCardFrame() { Show(lineFarme, true); }

void CardBase::HideCardFrame() {
  hideFrameSubscription.Unsubscribe();
  Show(lineFarme, false);
}

void CardBase::ListenForHideFrame() {
  if (MainGame::Instance == nullptr) return;
  // The subscription lasts for one showing, since HideCardFrame drops it when the event arrives.
  hideFrameSubscription = MainGame::Instance->HideAllCardFrame.Subscribe([this] { HideCardFrame(); });
}

void CardBase::EndOfLifetime() {
  EffectManager::Show(VFXType::WhiteSmoke, EffectPosition());
  Recover();
}

// Takes the card off the board and returns it to the pool. Routines, crafting, battle and flight
// are stopped while the links are still intact, and the object is handed over last, once nothing
// refers to its old role.
void CardBase::Recover() {
  recovering = true;
  StopAllRoutines();
  StopCraft();
  // A card leaving the board takes down whatever battle it keys, a wave it led included.
  if (MainGame::Instance != nullptr) MainGame::Instance->StopBattle(this);
  if (flightTarget != nullptr) {
    wf::TweenManager::Instance().Kill(flightTarget);
    flightTarget = nullptr;
  }

  // Both neighbours are noted first because DisconnectLink clears the pointers to them.
  CardBase* above = childCard;
  CardBase* below = fatCard;
  DisconnectLink();
  MainGame* board = MainGame::Instance;
  if (above != nullptr && below != nullptr && board != nullptr) {
    CardBase* top = nullptr;
    // Closes the gap the card leaves, if the two neighbours may be stacked. Otherwise the upper
    // part stays on the board as a stack of its own.
    if (board->CanStacked(above, below, top)) below->SetChild(above);
  }

  // This has to come after DisconnectLink, which registers this card again when it frees it from
  // its parent.
  if (board != nullptr) board->UnregisterCard(this);
  timeSubscription.Unsubscribe();
  hideFrameSubscription.Unsubscribe();
  if (draggable != nullptr) {
    draggable->StopDrag();
    // Clears the drag lock so that it does not carry over to the object's next use.
    draggable->disable = false;
  }
  if (board != nullptr) {
    board->cardPool.Put(GetGameObject());
  } else {
    GetGameObject()->SetActive(false);
  }
}

void CardBase::CharacterDeath() {
  // Position, id and type are copied before Recover, after which the object is back in the pool
  // and may no longer be read as this card.
  const wf::Vec3 where = WorldPosition();
  const int id = cData->id;
  const int type = cData->type;
  const CharacterData* character = GetCharacterData();
  if (type == static_cast<int>(CardType::Player) && character != nullptr && character->isMain) {
    EffectManager::Show(VFXType::Soul, EffectPosition());
    if (UIManager* ui = GameManager::instance != nullptr ? GameManager::instance->uIManager : nullptr) {
      ui->CreatePopupView(View::GameOver, {kGameOverDelay, kDefeat});
    }
  }
  Recover();
  if (type != static_cast<int>(CardType::Player) && type != static_cast<int>(CardType::Enemy)) return;
  MainGame* board = MainGame::Instance;
  if (board == nullptr) return;
  const Card& record = Record(id);
  for (std::size_t i = 0; i < record.values2.size(); ++i) {
    // Drops are paired by index, and a missing quality counts as 0: with values2 of 5 and 7 and
    // values3 of just 2, card 5 appears at quality 2 and card 7 at quality 0.
    const int quality = i < record.values3.size() ? TruncToInt(record.values3[i]) : 0;
    board->CreateNewCardById(TruncToInt(record.values2[i]), where, true, quality);
  }
}

void CardBase::NewDayStart() {
  if (cData == nullptr || cData->type != static_cast<int>(CardType::Businessman)) return;
  BusinessData* shop = GetBusinessData();
  MainGame* board = MainGame::Instance;
  if (shop == nullptr || board == nullptr) return;
  shop->EveryDayRefresh(board->GetDay(), board->equipmentRandom.get());
  UpdateOtherInfo();
}

void CardBase::Craft() { CraftEngine::Craft(*this); }

void CardBase::StopCraft() { CraftEngine::StopCraft(*this); }

void CardBase::BroadcastTimeToCards(float time) {
  // A card's life does not advance while it crafts itself.
  if (isInteract) {
    CraftEngine::AdvanceCraftBar(*this, time);
    return;
  }
  if (lifeSlider != nullptr && lifeSlider->GetGameObject()->IsActiveSelf()) {
    // The bar counts elapsed life up to the record's lifetime. EndOfLifetime returns the card to
    // the pool, so nothing may use it after that call.
    lifeSlider->SetValue(lifeSlider->GetValue() + time);
    if (lifeSlider->GetNormalizedValue() >= 1.0f) EndOfLifetime();
  }
}

void CardBase::GetNewCard(const std::vector<int>& ids, const std::vector<float>& odds) {
  CraftEngine::GetNewCard(*this, ids, odds);
}

void CardBase::GetNewCard(const std::vector<float>& ids, const std::vector<float>& odds) {
  CraftEngine::GetNewCard(*this, ids, odds);
}

void CardBase::RemoveCard(const std::vector<CardBase*>& cards) { CraftEngine::RemoveCard(cards); }

void CardBase::ListenToTime() {
  if (MainGame::Instance == nullptr) return;
  // The time received is the clock's scaled step, so lifetimes and crafting speed up with the
  // speed button and stop during a pause.
  timeSubscription = MainGame::Instance->OnTimeUpdated.Subscribe([this](float time) { BroadcastTimeToCards(time); });
}

// Null when the card carries another kind of data or none, so callers test the result instead of
// the card's type.
CharacterData* CardBase::GetCharacterData() const { return dynamic_cast<CharacterData*>(cData.get()); }

BusinessData* CardBase::GetBusinessData() const { return dynamic_cast<BusinessData*>(cData.get()); }

void CardBase::Update() {
  wf::Transform* transform = GetTransform();
  if (fatCard != nullptr) {
    const wf::Vec3 parent = fatCard->GetTransform()->GetLocalPosition();
    const wf::Vec3 target{parent.x, parent.y - scale * TitleBarHeight(), parent.z};
    const wf::Vec3 here = transform->GetLocalPosition();
    if (here != target) {
      // The clamp stops a long frame from overshooting: 0.1 seconds would give 1.5, which becomes
      // 1 and lands on the target.
      const float step = std::clamp(wf::Time::DeltaTime() * kFollowRate, 0.0f, 1.0f);
      transform->SetLocalPosition(wf::Vec3::Lerp(here, target, step));
    }
    // Right after the parent: moving up past it shifts the parent down by one first.
    wf::GameObject* self = GetGameObject();
    const int current = self->GetSiblingIndex();
    const int wanted = fatCard->GetGameObject()->GetSiblingIndex() + 1;
    // With this card at 0 and its parent at 5, wanted is 6; taking the card out moves the parent
    // to 4, so the right slot is 5.
    if (current != wanted) self->SetSiblingIndex(current < wanted ? wanted - 1 : wanted);
    return;
  }
  if (velocity.SqrLength() >= 1e-10f) {
    const float k = childCard != nullptr ? kPushCarrying : kPushAlone;
    const wf::Vec2 moved = LimitPosition(LocalPosition() + velocity * k, 0);
    transform->SetLocalPosition({moved.x, moved.y, 0.0f});
    // A push lasts one frame and must be given anew. A velocity of 2 moves a lone card 20 units,
    // and one that carries others 12.
    velocity = {};
  }
}
