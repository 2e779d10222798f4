/*
 * Gives pointer clicks and direct calls one path, sound before event.
 */
#include "platform/ui/Button.h"

namespace wf {

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  PlayClickSound();
  onClick.Raise();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace wf
