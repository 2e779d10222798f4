/*
 * Runs a toast on two routines started together by Init: one waits out its lifetime and parks it,
 * the other keeps recomputing its height from its place among its siblings. The siblings' order is
 * the stack, with the newest last. The moving is done by a tween registered on rectTransform, so
 * killing by that key stops it.
 */
#include "presentation/RemindBoard.h"

#include <algorithm>

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"
#include "presentation/UIManager.h"

void RemindBoard::Awake() {
  if (rectTransform == nullptr) rectTransform = GetRectTransform();
}

void RemindBoard::Init() {
  targetY = 0.0f;
  StartRoutine(Recover());
  StartRoutine(CustomLoop());
}

void RemindBoard::FitToText() {
  if (label == nullptr || rectTransform == nullptr) return;
  const float textWidth = label->GetPreferredSize(maxWidth - horizontalPadding).x;
  // A text 400 wide gives 456 with the default padding; one of 200 gives 256 and is held at the
  // minimum of 360.
  const float width = std::clamp(textWidth + horizontalPadding, minWidth, maxWidth);
  const wf::Vec2 size = rectTransform->GetSize();
  rectTransform->SetSize({width, size.y});
  if (plate != nullptr) plate->SetSize({width, plate->GetSize().y});
  wf::RectTransform* labelRect = label->GetRectTransform();
  if (labelRect != nullptr) labelRect->SetSize({width - horizontalPadding, labelRect->GetSize().y});
}

void RemindBoard::MoveY() {
  // Ends the running move first, so that two tweens do not write y at once.
  wf::TweenManager::Instance().Kill(rectTransform);
  wf::RectTransform* rect = rectTransform;
  wf::Tween::To(
      rect, [rect] { return rect->GetLocalPosition().y; },
      [rect](float y) {
        wf::Vec3 position = rect->GetLocalPosition();
        position.y = y;
        rect->SetLocalPosition(position);
      },
      targetY, moveDuration);
}

wf::Routine RemindBoard::Recover() {
  co_await wf::WaitSeconds(recoverTime);
  // A move still running would go on shifting the parked object.
  wf::TweenManager::Instance().Kill(rectTransform);
  UIManager* manager = GameManager::instance != nullptr ? GameManager::instance->uIManager : nullptr;
  if (manager != nullptr) {
    manager->remindBoardPool.Put(GetGameObject());
  } else {
    GetGameObject()->SetActive(false);
  }
}

wf::Routine RemindBoard::CustomLoop() {
  for (;;) {
    co_await wf::WaitSeconds(loopInterval);
    const wf::GameObject* parent = GetGameObject()->GetParent();
    if (parent == nullptr || rectTransform == nullptr) continue;
    // The first of three toasts has two later ones, so with a height of 68 and a spacing of 8 it
    // heads for 152.
    const int later = parent->GetChildCount() - 1 - GetGameObject()->GetSiblingIndex();
    targetY = static_cast<float>(later) * (rectTransform->GetSize().y + spacing);
    // The strict comparison also keeps a toast that has arrived from starting a new tween at every
    // check.
    if (targetY > rectTransform->GetLocalPosition().y) MoveY();
  }
}
