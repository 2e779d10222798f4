/*
 * Keeps one option selected, moves the indicator to it and announces colours and index changes
 * through events. Start waits briefly before placing the indicator, since it takes its x from the
 * options' laid-out positions. After that OnClick drives the changes, with currIdx and isComplete
 * as the shared state.
 */
#include "screens/OptionButtonGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float kLayoutWait = 0.01f;
}

void OptionButtonGroup::Start() { StartRoutine(PlaceAfterLayout()); }

// The options' places are known once their layout has run.
wf::Routine OptionButtonGroup::PlaceAfterLayout() {
  co_await wf::WaitSeconds(kLayoutWait);
  SetDefaultPos(currIdx);
}

float OptionButtonGroup::OptionX(int idx) const {
  return element.at(static_cast<std::size_t>(idx))->GetTransform()->GetLocalPosition().x;
}

void OptionButtonGroup::SetDefaultPos(int idx) {
  currIdx = idx;
  // With no options the indicator is hidden and OptionX is not reached, whose lookup would throw.
  if (element.empty()) {
    if (trigger != nullptr) trigger->SetActive(false);
    return;
  }
  if (trigger != nullptr) {
    wf::Vec3 at = trigger->GetTransform()->GetLocalPosition();
    at.x = OptionX(idx);
    trigger->GetTransform()->SetLocalPosition(at);
  }
  for (std::size_t i = 0; i < element.size(); ++i) {
    SetColor(element[i], static_cast<int>(i) == idx ? selectColor : defaultColor);
  }
}

void OptionButtonGroup::OnClick(int idx) {
  if (!isComplete || idx == currIdx) return;
  // Raised before currIdx changes, so a handler that reads it still finds the old option; the new
  // one is the argument.
  ReplaceIdxEvent.Raise(idx);
  isComplete = false;
  if (currIdx >= 0 && static_cast<std::size_t>(currIdx) < element.size()) {
    SetColor(element[static_cast<std::size_t>(currIdx)], defaultColor);
  }
  SetColor(element.at(static_cast<std::size_t>(idx)), selectColor);
  if (trigger == nullptr) {
    isComplete = true;
  } else {
    wf::Transform* slide = trigger->GetTransform();
    const wf::ObjectRef<OptionButtonGroup> self = this;
    // Only x is animated, and the completion step is what lets clicks through again.
    wf::Tween::To(
        slide, [slide] { return slide->GetLocalPosition().x; },
        [slide](float x) {
          wf::Vec3 at = slide->GetLocalPosition();
          at.x = x;
          slide->SetLocalPosition(at);
        },
        OptionX(idx), kSlideTime)
        .SetEase(wf::Ease::Linear)
        .OnComplete([self] {
          if (OptionButtonGroup* group = self.Get()) group->isComplete = true;
        });
  }
  currIdx = idx;
}

void OptionButtonGroup::SetColor(wf::GameObject* object, wf::Color color) { ReplaceColorEvent.Raise(object, color); }
