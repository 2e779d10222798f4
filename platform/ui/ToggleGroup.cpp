/*
 * Keeps the member list and enforces exclusivity when Toggle calls NotifyToggleOn. The loops that
 * raise events run over the fresh vector from GetToggles, so a listener that joins or leaves the
 * group does not disturb the iteration.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace wf {

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> result;
  for (Toggle* toggle : GetToggles()) {
    if (toggle->GetIsOn()) result.push_back(toggle);
  }
  return result;
}

std::vector<Toggle*> ToggleGroup::GetToggles() const {
  std::vector<Toggle*> result;
  for (const ObjectRef<Toggle>& ref : toggles) {
    if (Toggle* toggle = ref.Get()) result.push_back(toggle);
  }
  return result;
}

void ToggleGroup::SetAllTogglesOff() {
  // Toggle::Set would refuse the change while allowSwitchOff is false, so the flag is raised for
  // the loop and then restored.
  const bool allowed = allowSwitchOff;
  allowSwitchOff = true;
  for (Toggle* toggle : GetToggles()) toggle->SetIsOn(false);
  allowSwitchOff = allowed;
}

void ToggleGroup::Register(Toggle* toggle) {
  if (std::find(toggles.begin(), toggles.end(), ObjectRef<Toggle>(toggle)) == toggles.end()) {
    toggles.emplace_back(toggle);
  }
}

void ToggleGroup::Unregister(Toggle* toggle) {
  const ObjectRef<Toggle> ref(toggle);
  std::erase_if(toggles, [&ref](const ObjectRef<Toggle>& other) { return other == ref || !other.IsAlive(); });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  for (Toggle* other : GetToggles()) {
    if (other == toggle || !other->GetIsOn()) continue;
    // Writes the field directly because Toggle::Set would refuse to switch it off while
    // allowSwitchOff is false.
    other->isOn = false;
    other->UpdateGraphic();
    if (notify) other->onValueChanged.Raise(false);
  }
}

}  // namespace wf
