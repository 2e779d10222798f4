/*
 * Funnels clicks and both setters through Set, which drops refused and repeated values first, then
 * updates the graphic, switches off the rest of the group and raises the toggle's own event last.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

namespace wf {

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
  ToggleGroup* owner = group.Get();
  if (!value && isOn && owner != nullptr && !owner->allowSwitchOff) return;
  if (value == isOn) return;
  isOn = value;
  UpdateGraphic();
  // isOn is already true here, and NotifyToggleOn skips the toggle passed to it, so this one stays
  // on.
  if (value && owner != nullptr) owner->NotifyToggleOn(this, notify);
  if (notify) onValueChanged.Raise(isOn);
}

ToggleGroup* Toggle::GetGroup() const { return group.Get(); }

void Toggle::SetGroup(ToggleGroup* value) {
  if (ToggleGroup* old = group.Get(); old == value) {
    return;
  } else if (old != nullptr) {
    old->Unregister(this);
  }
  group = value;
  if (value == nullptr) return;
  value->Register(this);
  if (isOn) value->NotifyToggleOn(this, true);
}

// Set returns early for a toggle that starts off, so its graphic is first hidden here.
void Toggle::Start() { UpdateGraphic(); }

void Toggle::OnDestroy() {
  if (ToggleGroup* owner = group.Get()) owner->Unregister(this);
  group.Reset();
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  PlayClickSound();
  SetIsOn(!isOn);
}

void Toggle::UpdateGraphic() {
  if (Graphic* mark = graphic.Get()) mark->SetEnabled(isOn);
}

}  // namespace wf
