#pragma once
// Turns the mouse, the wheel and the keyboard into events on scene objects. One pointer (the
// left mouse button, or a finger through SDL's touch-to-mouse events).
//
// Raycasting: the graphics of the top-level canvases are tried in reverse draw order (canvases
// by sortingOrder, ties in scene order; within a canvas, the reverse of the pre-order walk), and
// the first one that has raycastTarget set, is active and enabled, is not hidden by a RectMask
// above it, is not under a CanvasGroup that blocks raycasts, and contains the point is hit.
// Graphics that are not under a Canvas are never hit.
//
// Dispatch: an event goes from the graphic hit up through its ancestors to the first object
// with an active and enabled component implementing the handler; every such component of that
// object receives it, in attachment order. One gesture:
//   press   -> OnPointerDown on the press object, OnInitializePotentialDrag on the drag object
//   move    -> past dragThreshold screen pixels from the press: OnBeginDrag, then OnDrag; when
//              the drag object is not the press object, the press object gets its OnPointerUp
//              now and no click will follow
//   hold    -> while a drag is held still, one OnDrag per frame with a zero delta
//   release -> OnPointerUp on the press object; OnPointerClick when no drag began and the
//              release is over the press object; OnEndDrag when a drag began
// Hover: whenever the graphic under the pointer changes (the pointer moved, or what lies under
// it changed, which is checked once a frame), OnPointerExit goes to the objects the pointer
// left and then OnPointerEnter to those it came over, each list from the graphic upwards.
// Handlers run at once, inside the input stage (or inside the Inject call). An exception from a
// handler is logged and the gesture goes on.
//
// Keyboard: text, input-method composition and editing keys go to the selected object (see
// ISelectHandler). SDL text input runs only while something is selected, so that an input
// method never swallows keys meant for the game.
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/KeyCode.h"
#include "platform/ui/PointerEventData.h"

union SDL_Event;

namespace wf {

class GameObject;
class Graphic;

class EventSystem {
 public:
  static EventSystem& Instance();

  // Makes this the engine's input stage (see ProcessFrame) and stops SDL's text input, which SDL
  // starts by itself, until a field takes the focus.
  void Install();
  // Forgets the gesture under way, the selection and the settings (tests).
  void Reset();

  // The input stage: polls SDL's events when SDL video runs and dispatches them, then repeats the
  // drag of a pointer held still. Closing the window asks the engine to quit
  // (Engine::RequestQuit); F11 and Alt+Enter switch the window to full screen and back.
  void ProcessFrame();
  // One SDL event, as ProcessFrame handles it; mouse motion is applied at once.
  void HandleSdlEvent(const SDL_Event& event) { HandleEvent(event, false); }

  // Input at design coordinates, dispatched at once, exactly as the same mouse input would be.
  void InjectPointerDown(Vec2 design);
  void InjectPointerMove(Vec2 design);
  void InjectPointerUp(Vec2 design);
  // Wheel notches over the point (y > 0 scrolls up).
  void InjectWheel(Vec2 design, Vec2 notches);
  void InjectText(std::string_view utf8);
  void InjectComposition(std::string_view utf8);
  void InjectKey(KeyCode key);

  // The top-most raycast target at the point, or nullptr.
  Graphic* Raycast(Vec2 design) const;
  // Every raycast target at the point, top-most first.
  std::vector<Graphic*> RaycastAll(Vec2 design) const;

  // The object holding the keyboard focus. Selecting another object first deselects the old one
  // (OnDeselect), then selects the new one (OnSelect); nullptr deselects.
  GameObject* GetSelected() const;
  void SetSelected(GameObject* object);

  // Last known pointer position (design units).
  Vec2 GetPointerPosition() const { return pointer.position; }
  bool IsPointerPressed() const { return pressed; }
  bool IsDragging() const { return pressed && pointer.dragging; }

  // Distance in screen pixels the pointer must travel from the press before a drag begins.
  float GetDragThreshold() const { return dragThreshold; }
  void SetDragThreshold(float pixels) { dragThreshold = pixels < 0.0f ? 0.0f : pixels; }
  // Longest time in seconds (unscaled) between two presses of one double click.
  float GetDoubleClickInterval() const { return doubleClickInterval; }
  void SetDoubleClickInterval(float seconds) { doubleClickInterval = seconds; }
  // Whether a drag held still gets one OnDrag per frame (on by default).
  void SetRepeatDragWhileHeld(bool repeat) { repeatDragWhileHeld = repeat; }

  // Tells the input method where the edited text is (design units), so that its candidate
  // window opens next to it. Called by the selected field.
  void SetTextInputRect(const Rect& design);

  // Point conversions for handlers: design units to an object's local units and back (through
  // its canvas, or through the camera for world-space objects), window pixels to design units,
  // and design units to world space through the main camera (z = 0).
  static Vec2 DesignToLocal(const GameObject& object, Vec2 design);
  static Vec2 LocalToDesign(const GameObject& object, Vec2 local);
  static Vec2 ScreenToDesign(Vec2 screen);
  static Vec3 DesignToWorld(Vec2 design);

 private:
  EventSystem() = default;

  void PointerDown(Vec2 design);
  void PointerMove(Vec2 design);
  void PointerUp(Vec2 design);
  void Wheel(Vec2 design, Vec2 notches);
  void DispatchText(std::string_view utf8);
  void DispatchComposition(std::string_view utf8);
  void DispatchKey(KeyCode key);
  void HandleEvent(const SDL_Event& event, bool coalesceMotion);
  void FlushMotion();
  void RefreshPointerObjects();
  // Sends the exits and enters for the graphic now under the pointer.
  void UpdateHover();
  void StartTextInput();
  void StopTextInput();
  float ScreenDistance(Vec2 a, Vec2 b) const;

  PointerEventData pointer;
  bool pressed = false;
  bool dragSentThisFrame = false;
  ObjectRef<GameObject> pressObject;
  ObjectRef<GameObject> dragObject;
  ObjectRef<GameObject> rawPressObject;
  ObjectRef<GameObject> lastPressObject;
  double lastPressTime = -1.0;
  int clickCount = 0;
  ObjectRef<GameObject> selected;
  // The objects the pointer is over, from the graphic hit up to the root; empty before the
  // pointer was first seen.
  std::vector<ObjectRef<GameObject>> hovered;
  bool pointerSeen = false;
  bool textInputActive = false;
  bool motionPending = false;
  Vec2 pendingMotion;

  float dragThreshold = 10.0f;
  float doubleClickInterval = 0.3f;
  bool repeatDragWhileHeld = true;
};

}  // namespace wf
