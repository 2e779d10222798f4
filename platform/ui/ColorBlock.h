#pragma once
// The tints a control shows in each of its states, multiplied with its target graphic's own
// colour, and how long the change from one tint to the next takes.
#include "platform/math/Vec.h"

namespace wf {

struct ColorBlock {
  Color normalColor = Color::White();
  // Under the pointer.
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  // Pressed, with the pointer still over it.
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  // Not interactable.
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // Seconds of unscaled time; 0 changes at once.
  float fadeDuration = 0.1f;
};

}  // namespace wf
