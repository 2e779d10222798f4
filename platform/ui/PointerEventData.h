#pragma once
// What a pointer handler learns about the pointer. Positions are design units (1920 x 1080,
// origin at the centre, y up); turn them into a layer's local space with Canvas::DesignToLocal.
// The event system keeps one instance per pointer gesture and hands the same one to every
// handler of that gesture, from the press to the release.
#include "platform/math/Vec.h"

namespace wf {

class GameObject;

struct PointerEventData {
  // Where the pointer is now.
  Vec2 position;
  // Movement since the previous event of this gesture.
  Vec2 delta;
  // Where the press happened.
  Vec2 pressPosition;
  // Wheel movement for scroll handlers: y > 0 is away from the user (scroll up).
  Vec2 scrollDelta;
  // 1 for a single press, 2 for the second press of a double click, and so on. A press counts
  // as a repeat when it lands on the same object within the double-click interval of the last.
  int clickCount = 0;
  // Unscaled time of the last press, seconds since the engine started.
  double clickTime = 0.0;
  // The graphic the pointer is over (top-most raycast hit), when the event was sent.
  GameObject* pointerCurrentRaycast = nullptr;
  // The object that took the press (nearest one with a press handler, or else with a click
  // handler), and the object that receives the drag events of this gesture.
  GameObject* pointerPress = nullptr;
  GameObject* pointerDrag = nullptr;
  // The graphic hit by the press.
  GameObject* rawPointerPress = nullptr;
  // A drag has begun: the pointer moved past the drag threshold while pressed.
  bool dragging = false;
  // False once a drag has begun; a release then sends no click.
  bool eligibleForClick = false;
  // A drag handler may clear it in OnInitializePotentialDrag so that its drag begins with the
  // first movement (sliders).
  bool useDragThreshold = true;
  // A handler may set it to tell later handlers of the same event that it was dealt with.
  bool used = false;
};

}  // namespace wf
