#pragma once
// An on/off switch. A click flips it; SetIsOn from code changes it the same way, and both raise
// onValueChanged when the value really changes (code that wants no event uses
// SetIsOnWithoutNotify). In a ToggleGroup turning one toggle on turns the others off first
// (their events come before its own), and a group that does not allow switching off keeps its
// last toggle on.
#include "platform/event/Event.h"
#include "platform/render/Graphic.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace wf {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  // Shown (enabled) exactly while the toggle is on: the check mark.
  ObjectRef<Graphic> graphic;
  Event<bool> onValueChanged;

  bool GetIsOn() const { return isOn; }
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);

  ToggleGroup* GetGroup() const;
  // Joins the group (leaving the old one); null leaves it. A toggle that joins while on turns the
  // group's other toggles off.
  void SetGroup(ToggleGroup* value);

  void Start() override;
  void OnDestroy() override;
  void OnPointerClick(PointerEventData& eventData) override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void UpdateGraphic();

  bool isOn = false;
  ObjectRef<ToggleGroup> group;
};

}  // namespace wf
