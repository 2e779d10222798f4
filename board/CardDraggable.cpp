/*
 * Carries one card through press, drag and release. The press detaches it from its parent, stores
 * the grab offset and sets isDragging; drag steps run only while that flag is set; the release
 * asks Stacked for a new parent and ends in StopDrag, which clears the flag and raises
 * HideAllCardFrame. Stacked is static and needs no pointer, so a card landing from its spawn
 * flight joins a stack by the same rules.
 */
#include "board/CardDraggable.h"

#include <algorithm>
#include <any>
#include <functional>
#include <memory>

#include "board/CardBase.h"
#include "board/MainGame.h"
#include "core/BusinessData.h"
#include "core/CardIds.h"
#include "core/CardType.h"
#include "core/CharacterData.h"
#include "core/GameManager.h"
#include "core/SoundPath.h"
#include "platform/loop/Time.h"
#include "platform/render/Shadow.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "presentation/SoundManager.h"
#include "presentation/UIManager.h"

namespace {

// Share of the remaining way covered per second of frame time: a frame of 1/60 s moves the card 15
// / 60 = 0.25 of the way to its target.
constexpr float kFollowRate = 15.0f;
constexpr float kLiftedScale = 0.02f;

UIManager* Ui() { return GameManager::instance != nullptr ? GameManager::instance->uIManager : nullptr; }

void LiftStack(CardBase* card) {
  card->StopCraft();
  for (CardBase* above : card->GetAllChilds()) above->StopCraft();
}

}  // namespace

wf::Vec3 CardDraggable::GetMouseLocalPos(const wf::PointerEventData& eventData) const {
  const MainGame* board = MainGame::Instance;
  if (board == nullptr || board->cardContainer == nullptr) return {eventData.position, 0.0f};
  return {wf::EventSystem::DesignToLocal(*board->cardContainer->GetGameObject(), eventData.position), 0.0f};
}

void CardDraggable::OnPointerDown(wf::PointerEventData& eventData) {
  if (disable || currentCard == nullptr) return;
  MainGame* board = MainGame::Instance;
  PlaySFX();
  // The parent lets go first: this card becomes a root, and the cards left behind craft again
  // without it.
  if (CardBase* below = currentCard->GetFatCard()) below->SetChild(nullptr);

  wf::Transform* transform = currentCard->GetTransform();
  originalPos = transform->GetLocalPosition();
  if (currentCard->shadow != nullptr) currentCard->shadow->effectDistance = kLiftedShadow;
  // Keeps the grabbed spot under the pointer: a card at (100, 50) pressed at (90, 40) gives (10,
  // 10), so a pointer at (200, 40) later asks for (210, 50).
  offset = originalPos - GetMouseLocalPos(eventData);
  isDragging = true;
  currentCard->GetGameObject()->SetAsLastSibling();
  const float lifted = currentCard->scale + kLiftedScale;
  transform->SetLocalScale({lifted, lifted, lifted});

  if (board != nullptr) board->DisplayCardCanStacked(currentCard);
  LiftStack(currentCard);
}

void CardDraggable::OnDrag(wf::PointerEventData& eventData) {
  if (disable || !isDragging || currentCard == nullptr) return;
  const wf::Vec3 wanted = GetMouseLocalPos(eventData) + offset;
  // Counts the cards carried along, so the lower limit rises with the height of the stack.
  const wf::Vec2 target = currentCard->LimitPosition(wanted.XY(), currentCard->ChildCount());
  wf::Transform* transform = currentCard->GetTransform();
  // The clamp keeps a long frame from overshooting: 0.1 s would give 1.5 and becomes 1, which
  // lands on the target.
  const float step = std::clamp(wf::Time::DeltaTime() * kFollowRate, 0.0f, 1.0f);
  transform->SetLocalPosition(wf::Vec3::Lerp(transform->GetLocalPosition(), {target, 0.0f}, step));
}

void CardDraggable::OnPointerUp(wf::PointerEventData&) {
  if (disable || currentCard == nullptr) return;
  PlaySFX();
  const float rest = currentCard->scale;
  currentCard->GetTransform()->SetLocalScale({rest, rest, rest});

  if (Stacked(currentCard)) {
    // Stacked has just linked the card, so it has a parent here. A drop back onto the last parent
    // keeps the bar's value; another parent starts it from 0.
    const std::int64_t parentGuid = currentCard->GetFatCard()->cData->guid;
    if (currentCard->lastFatGuid != parentGuid) {
      currentCard->lastFatGuid = parentGuid;
      if (currentCard->slider != nullptr) currentCard->slider->SetValue(0.0f);
    }
  } else {
    if (currentCard->slider != nullptr) currentCard->slider->SetValue(0.0f);
    currentCard->Craft();
  }
  StopDrag();
}

void CardDraggable::OnDoubleClick(wf::PointerEventData&) {
  const double now = wf::Time::RealtimeSinceStart();
  if (now - _lastClickTime > static_cast<double>(_doubleClickTime)) {
    _lastClickTime = now;
    return;
  }
  // The pair is used up even if no view opens below. Clicks at 10.0 s and 10.2 s make one; a third
  // at 10.3 s counts as a first click again, as 10.3 - 0 exceeds 0.3.
  _lastClickTime = 0.0;
  if (isDragging || currentCard == nullptr || currentCard->cData == nullptr) return;
  UIManager* ui = Ui();
  if (ui == nullptr) return;

  const int type = currentCard->cData->type;
  if (type == static_cast<int>(CardType::Player) || type == static_cast<int>(CardType::Enemy)) {
    ui->CreatePopupView(View::CharDetail, {std::dynamic_pointer_cast<CharacterData>(currentCard->cData)});
  } else if (type == static_cast<int>(CardType::Businessman)) {
    // The callback can run after the shop card is gone, so it holds an ObjectRef and tests it on
    // every call.
    const wf::ObjectRef<CardBase> card = currentCard;
    std::function<void(int)> choose = [card](int index) {
      CardBase* shopCard = card.Get();
      if (shopCard == nullptr) return;
      if (BusinessData* shop = shopCard->GetBusinessData()) shop->currIdx = index;
      shopCard->UpdateOtherInfo();
    };
    ui->CreatePopupView(View::SelectCard, {choose, std::dynamic_pointer_cast<BusinessData>(currentCard->cData)});
  } else {
    ui->CreatePopupView(View::CardDetail, {currentCard->cData});
  }
}

bool CardDraggable::Stacked(CardBase* card) {
  MainGame* board = MainGame::Instance;
  if (board == nullptr || card == nullptr) return false;
  std::vector<CardBase*> nearby = board->GetNearbyCards(card);
  const wf::Vec2 corner = card->WorldRect().Min();
  std::vector<std::pair<float, CardBase*>> ordered;
  ordered.reserve(nearby.size());
  for (CardBase* other : nearby) ordered.emplace_back(wf::Vec2::Distance(corner, other->WorldRect().Min()), other);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [distance, other] : ordered) {
    // CanStacked hands back in top the card to lie on, which need not be other itself. SetChild
    // leaves crafting to its caller, hence the Craft call once the link stands.
    CardBase* top = nullptr;
    if (!board->CanStacked(card, other, top)) continue;
    top->StopCraft();
    top->SetChild(card);
    card->Craft();
    return true;
  }
  return false;
}

void CardDraggable::StopDrag() {
  if (!isDragging) return;
  if (currentCard != nullptr && currentCard->shadow != nullptr) currentCard->shadow->effectDistance = kRestShadow;
  isDragging = false;
  if (MainGame::Instance != nullptr) MainGame::Instance->HideAllCardFrame.Raise();
}

void CardDraggable::ForceStopDrag() {
  // Without a running drag originalPos would come from an older press, so nothing is moved then.
  if (disable || !isDragging || currentCard == nullptr) return;
  currentCard->GetTransform()->SetLocalPosition(originalPos);
  StopDrag();
}

void CardDraggable::PlaySFX() {
  if (SoundManager::Instance == nullptr || currentCard == nullptr || currentCard->cData == nullptr) return;
  switch (currentCard->cData->id) {
    case CardIds::WildCat:
      SoundManager::Instance->PlayEffect("Sound/Cat meows.wav", 1.0f);
      break;
    case CardIds::SmallPotion:
      SoundManager::Instance->PlayEffect("Sound/bottle-clink-101000.mp3", 1.0f);
      break;
    case CardIds::Construct:
      SoundManager::Instance->PlayEffect("Sound/robot_footstep.mp3", 1.0f);
      break;
    default:
      SoundManager::Instance->PlayEffect(SoundPath::Card1, 1.0f);
      break;
  }
}
