#pragma once
// Makes its toggles exclusive: at most one is on (see Toggle). The toggles join through
// Toggle::SetGroup; the group keeps weak references, so a destroyed toggle simply drops out.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace wf {

class Toggle;

class ToggleGroup : public Component {
 public:
  // When false, the toggle that is on cannot be switched off by a click or by code.
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  // The toggles that are on (at most one, unless they were set without notification).
  std::vector<Toggle*> ActiveToggles() const;
  // Turns every toggle off, raising their events, whatever allowSwitchOff says.
  void SetAllTogglesOff();
  std::vector<Toggle*> GetToggles() const;

 private:
  friend class Toggle;
  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  void NotifyToggleOn(Toggle* toggle, bool notify);

  std::vector<ObjectRef<Toggle>> toggles;
};

}  // namespace wf
