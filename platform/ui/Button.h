#pragma once
// A push button: a click on an interactable button plays its click sound and raises onClick.
#include "platform/event/Event.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace wf {

class Button : public Selectable, public IPointerClickHandler {
 public:
  // Raised after the click sound, on every click of an interactable button.
  Event<> onClick;

  // What a pointer click does, for code that presses the button itself; nothing when the button
  // is not interactable or not active.
  void Press();

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace wf
