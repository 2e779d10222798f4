/*
 * Turns SDL mouse, wheel, key and text events, or injected ones, into calls on handler components
 * of scene objects. ProcessFrame drains SDL's queue through HandleEvent, then refreshes the hover
 * chain and repeats a held drag. PointerDown, PointerMove and PointerUp share one gesture state:
 * the PointerEventData handed to handlers plus object refs for the press, drag and raw hit.
 * Raycast picks the graphic, FindHandler climbs to the object that answers, and Execute calls its
 * components. Handlers may destroy objects or change the selection, so refs are read again after
 * handlers have run. Text and keys bypass raycasting and go to the selected object.
 */
#include "platform/ui/EventSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/DesktopWindow.h"
#include "platform/render/CanvasGroup.h"
#include "platform/render/Graphic.h"
#include "platform/render/RectMask.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/ISelectHandler.h"
#include "platform/ui/ITextInputHandler.h"

namespace wf {
namespace {

// Calls fn on every live component of obj implementing Handler. Components are visited by
// index because a handler may add components to the object it runs on.
template <class Handler, class Fn>
bool Execute(GameObject* obj, const Fn& fn) {
  // Null is accepted so that callers can pass the result of a failed search or of a ref whose
  // object is gone.
  if (obj == nullptr) return false;
  bool handled = false;
  const auto& components = obj->GetAllComponents();
  // The bound is read again on each pass, so a component added by a handler is visited in the same
  // call.
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i].get();
    auto* handler = dynamic_cast<Handler*>(component);
    if (handler == nullptr || !component->IsActiveAndEnabled()) continue;
    // Set before the call, so a handler that throws still counts as having handled the event.
    handled = true;
    try {
      fn(*handler);
    } catch (const std::exception& error) {
      Log::Error(std::string("Input handler on ") + obj->GetName() + " failed: " + error.what());
    }
  }
  return handled;
}

// Applies the same test as Execute, so an object found by FindHandler has a component that Execute
// will call. The object must not be null; FindHandler's loop condition sees to that.
template <class Handler>
bool HasHandler(const GameObject* obj) {
  for (const auto& component : obj->GetAllComponents()) {
    if (dynamic_cast<Handler*>(component.get()) != nullptr && component->IsActiveAndEnabled()) return true;
  }
  return false;
}

// The nearest object from start up through its ancestors with a live Handler.
template <class Handler>
GameObject* FindHandler(GameObject* start) {
  for (GameObject* obj = start; obj != nullptr; obj = obj->GetParent()) {
    if (HasHandler<Handler>(obj)) return obj;
  }
  return nullptr;
}

template <class Handler, class Fn>
GameObject* ExecuteHierarchy(GameObject* start, const Fn& fn) {
  GameObject* target = FindHandler<Handler>(start);
  Execute<Handler>(target, fn);
  return target;
}

// Pre-order walk: an object's own graphics come before those of its children, so children lie on
// top. An inactive object cuts off its whole subtree. Disabled graphics are still collected here;
// IsHit turns them down later.
void CollectGraphics(const GameObject* obj, std::vector<Graphic*>& out) {
  if (!obj->IsActiveInHierarchy()) return;
  for (const auto& component : obj->GetAllComponents()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) out.push_back(graphic);
  }
  for (const GameObject* child : obj->GetChildren()) CollectGraphics(child, out);
}

struct Layer {
  int sortingOrder;
  const GameObject* root;
};

// Finds the outermost enabled canvas on each branch and stops there, so a canvas nested below it
// forms no layer of its own. A disabled canvas does not stop the walk, and an enabled one further
// down can still become a layer.
void CollectLayers(const GameObject* obj, std::vector<Layer>& out) {
  if (!obj->IsActiveInHierarchy()) return;
  for (const Canvas* canvas : obj->GetComponents<Canvas>()) {
    if (canvas->IsEnabled()) {
      out.push_back({canvas->sortingOrder, obj});
      return;
    }
  }
  for (const GameObject* child : obj->GetChildren()) CollectLayers(child, out);
}

// The top-level canvases, in draw order.
std::vector<Layer> LayersInDrawOrder() {
  std::vector<Layer> layers;
  for (const GameObject* root : Scene::Instance().GetRootObjects()) CollectLayers(root, layers);
  // The sort must be stable, because canvases of equal order keep their scene order. Orders 5, 0,
  // 5 become 0, first 5, second 5, and Raycast, reading backwards, tries the second 5 first.
  std::stable_sort(layers.begin(), layers.end(),
                   [](const Layer& a, const Layer& b) { return a.sortingOrder < b.sortingOrder; });
  return layers;
}

// Every graphic under a top-level canvas, in draw order.
std::vector<Graphic*> GraphicsInDrawOrder() {
  std::vector<Graphic*> graphics;
  for (const Layer& layer : LayersInDrawOrder()) CollectGraphics(layer.root, graphics);
  return graphics;
}

// The graphic's own flags are tested first, so the checks on groups, masks and shape run only for
// graphics that could be hit at all.
bool IsHit(const Graphic& graphic, Vec2 design) {
  if (!graphic.raycastTarget || !graphic.IsActiveAndEnabled()) return false;
  const GameObject& obj = *graphic.GetGameObject();
  return CanvasGroup::AllowsRaycasts(obj) && RectMask::IsVisibleAt(obj, design) && graphic.RaycastHit(design);
}

// The last graphic of the subtree in draw order that is hit: the walk runs backwards and stops
// there, since the hover test does this at every frame.
Graphic* TopmostHit(const GameObject* obj, Vec2 design) {
  if (!obj->IsActiveInHierarchy()) return nullptr;
  // Children go first, last to first, and the object's own components after them: the exact
  // reverse of CollectGraphics. The two walks must change together, or Raycast would no longer
  // agree with the first entry of RaycastAll.
  const std::vector<GameObject*>& children = obj->GetChildren();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Graphic* hit = TopmostHit(*child, design)) return hit;
  }
  const auto& components = obj->GetAllComponents();
  for (auto component = components.rbegin(); component != components.rend(); ++component) {
    auto* graphic = dynamic_cast<Graphic*>(component->get());
    if (graphic != nullptr && IsHit(*graphic, design)) return graphic;
  }
  return nullptr;
}

// Guards the SDL text input calls and the event polling, so that injected input also works when
// SDL video was never started.
bool VideoRunning() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

EventSystem& EventSystem::Instance() {
  static EventSystem instance;
  return instance;
}

void EventSystem::Install() {
  Engine::Instance().SetInputStage([this] { ProcessFrame(); });
  // StopTextInput returns early when the flag is false, so the flag is raised first to make the
  // SDL call happen even though nothing here had started text input.
  textInputActive = true;
  StopTextInput();
}

// Text input is stopped before the assignment, which clears textInputActive; afterwards
// StopTextInput would return early and SDL would go on taking text. The selection is dropped
// without an OnDeselect call.
void EventSystem::Reset() {
  StopTextInput();
  *this = EventSystem();
}

GameObject* EventSystem::GetSelected() const { return selected.Get(); }

void EventSystem::ProcessFrame() {
  dragSentThisFrame = false;
  if (VideoRunning()) {
    // SDL turns text input on by itself when video starts, which may happen after Install.
    if (!textInputActive && SDL_IsTextInputActive() == SDL_TRUE) SDL_StopTextInput();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) HandleEvent(event, true);
    // A motion that ended the queue has no later event to push it out, so it is applied here.
    FlushMotion();
  }
  // A focused field that was destroyed leaves no one to type into.
  if (textInputActive && selected.Get() == nullptr) StopTextInput();
  // What lies under a pointer held still changes too (a panel opens, a button moves in).
  UpdateHover();
  // Objects may have been destroyed since the last event, and the repeated drag below hands these
  // raw pointers to a handler.
  RefreshPointerObjects();
  // dragSentThisFrame keeps a frame with real movement from getting a further OnDrag on top of
  // those PointerMove sent. The zero delta tells the handler that the pointer itself did not move.
  if (repeatDragWhileHeld && pressed && pointer.dragging && !dragSentThisFrame && dragObject) {
    pointer.delta = {};
    pointer.pointerCurrentRaycast = nullptr;
    if (Graphic* hit = Raycast(pointer.position)) pointer.pointerCurrentRaycast = hit->GetGameObject();
    Execute<IDragHandler>(dragObject.Get(), [this](IDragHandler& h) { h.OnDrag(pointer); });
  }
}

// Motion is held back when coalesceMotion is set, and any other event flushes it first. Three
// motions followed by a button press thus give one PointerMove to the third position and then
// PointerDown, so hover and raycasts run once instead of three times.
void EventSystem::HandleEvent(const SDL_Event& event, bool coalesceMotion) {
  if (event.type == SDL_MOUSEMOTION) {
    // Touch-generated mouse events carry SDL_TOUCH_MOUSEID and are wanted: they are the finger.
    const Vec2 design = ScreenToDesign({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
    if (coalesceMotion) {
      motionPending = true;
      pendingMotion = design;
    } else {
      PointerMove(design);
    }
    return;
  }
  // Whatever comes next must see the pointer where the motion left it.
  FlushMotion();
  switch (event.type) {
    case SDL_QUIT:
      Engine::Instance().RequestQuit();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        PointerDown(ScreenToDesign({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        PointerUp(ScreenToDesign({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
      }
      break;
    case SDL_MOUSEWHEEL: {
      // SDL reports reversed amounts when the direction is flipped, and the factor undoes that: a
      // flipped preciseY of -1 reaches handlers as +1. The precise values keep fractions of a
      // notch. The wheel acts at the last known pointer position.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      Wheel(pointer.position, Vec2{event.wheel.preciseX, event.wheel.preciseY} * flip);
      break;
    }
    case SDL_TEXTINPUT:
      DispatchText(event.text.text);
      break;
    case SDL_TEXTEDITING:
      DispatchComposition(event.edit.text);
      break;
    case SDL_KEYDOWN: {
      // The window's own shortcut comes before any field: Alt+Enter never types a line break.
      if (DesktopWindow::IsFullscreenShortcut(event.key.keysym.sym, event.key.keysym.mod)) {
        // A held shortcut sends repeated key-downs, and without this test the window would flip
        // back and forth. The editing keys below do act on repeats, so holding Backspace keeps
        // deleting.
        if (event.key.repeat == 0) DesktopWindow::ToggleFullscreen();
        break;
      }
      const bool ctrl = (event.key.keysym.mod & KMOD_CTRL) != 0;
      switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE: DispatchKey(KeyCode::Backspace); break;
        case SDLK_DELETE: DispatchKey(KeyCode::Delete); break;
        case SDLK_LEFT: DispatchKey(KeyCode::Left); break;
        case SDLK_RIGHT: DispatchKey(KeyCode::Right); break;
        case SDLK_HOME: DispatchKey(KeyCode::Home); break;
        case SDLK_END: DispatchKey(KeyCode::End); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: DispatchKey(KeyCode::Return); break;
        case SDLK_ESCAPE: DispatchKey(KeyCode::Escape); break;
        // Without Ctrl, V and C send no key here; the letters arrive as SDL_TEXTINPUT instead.
        case SDLK_v:
          if (ctrl) DispatchKey(KeyCode::Paste);
          break;
        case SDLK_c:
          if (ctrl) DispatchKey(KeyCode::Copy);
          break;
        default: break;
      }
      break;
    }
    case SDL_WINDOWEVENT:
      // An uncovered window shows nothing of its own: draw the next frame even if unchanged.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) Renderer::Instance().Invalidate();
      // With pointerSeen cleared, UpdateHover takes the pointer to be over nothing and sends the
      // exits. A press under way is kept, and the next motion sets the flag again.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
        pointerSeen = false;
        UpdateHover();
      }
      // Window resizes need nothing here: the renderer reads the window size when it maps points.
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      Renderer::Instance().Invalidate();
      break;
    default:
      break;
  }
}

void EventSystem::FlushMotion() {
  if (!motionPending) return;
  // Cleared before the move is dispatched, so a handler that feeds in another event does not apply
  // the same motion twice.
  motionPending = false;
  PointerMove(pendingMotion);
}

// The injected calls enter at the functions that SDL events end in, so they follow the same
// gesture and focus rules without needing a window.
void EventSystem::InjectPointerDown(Vec2 design) { PointerDown(design); }
void EventSystem::InjectPointerMove(Vec2 design) { PointerMove(design); }
void EventSystem::InjectPointerUp(Vec2 design) { PointerUp(design); }
void EventSystem::InjectWheel(Vec2 design, Vec2 notches) { Wheel(design, notches); }
void EventSystem::InjectText(std::string_view utf8) { DispatchText(utf8); }
void EventSystem::InjectComposition(std::string_view utf8) { DispatchComposition(utf8); }
void EventSystem::InjectKey(KeyCode key) { DispatchKey(key); }

Graphic* EventSystem::Raycast(Vec2 design) const {
  const std::vector<Layer> layers = LayersInDrawOrder();
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    if (Graphic* hit = TopmostHit(layer->root, design)) return hit;
  }
  return nullptr;
}

// Unlike Raycast, this cannot stop at the first hit, so it lists all graphics and tests each of
// them.
std::vector<Graphic*> EventSystem::RaycastAll(Vec2 design) const {
  std::vector<Graphic*> hits;
  const std::vector<Graphic*> graphics = GraphicsInDrawOrder();
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    if (IsHit(**it, design)) hits.push_back(*it);
  }
  return hits;
}

void EventSystem::SetSelected(GameObject* object) {
  GameObject* old = selected.Get();
  if (old == object) return;
  // The new selection is in place before OnDeselect runs, so a handler that asks GetSelected sees
  // the new object and not the one being left.
  selected = object;
  Execute<ISelectHandler>(old, [](ISelectHandler& h) { h.OnDeselect(); });
  // A deselect handler may have selected something else; only a selection still standing is told.
  if (object != nullptr && selected.Get() == object) {
    Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
  }
  // Read again instead of testing the argument, since either handler may have moved the selection
  // or destroyed the object. Text input follows whatever is selected in the end.
  if (selected.Get() != nullptr) {
    StartTextInput();
  } else {
    StopTextInput();
  }
}

// PointerEventData carries raw pointers, while the refs yield null once their object is gone.
// Copying them over after handlers have run keeps later handlers from receiving a pointer to a
// destroyed object.
void EventSystem::RefreshPointerObjects() {
  pointer.pointerPress = pressObject.Get();
  pointer.pointerDrag = dragObject.Get();
  pointer.rawPointerPress = rawPressObject.Get();
}

// Compares the old and new chains from graphic to root and tells only the objects that differ.
// Going from icon, button, panel to label, button, panel sends one exit to the icon and one enter
// to the label; button and panel hear nothing.
void EventSystem::UpdateHover() {
  if (!pointerSeen && hovered.empty()) return;
  // A pointer that left the window is over nothing.
  const Graphic* hitGraphic = pointerSeen ? Raycast(pointer.position) : nullptr;
  std::vector<GameObject*> now;
  for (GameObject* obj = hitGraphic != nullptr ? hitGraphic->GetGameObject() : nullptr; obj != nullptr;
       obj = obj->GetParent()) {
    now.push_back(obj);
  }
  const auto contains = [](const auto& chain, const GameObject* obj) {
    return std::any_of(chain.begin(), chain.end(), [obj](const auto& entry) { return &*entry == obj; });
  };
  std::vector<GameObject*> before;
  for (const ObjectRef<GameObject>& ref : hovered) {
    if (GameObject* obj = ref.Get()) before.push_back(obj);
  }
  if (before == now) return;
  // Stored before any handler runs, so a nested UpdateHover compares against the new chain and
  // does not send the same events again.
  hovered.assign(now.begin(), now.end());
  PointerEventData data = pointer;
  data.pointerCurrentRaycast = now.empty() ? nullptr : now.front();
  // Handlers may destroy objects; the refs of the new chain were taken before any ran.
  for (GameObject* obj : before) {
    if (!contains(now, obj)) Execute<IPointerExitHandler>(obj, [&data](IPointerExitHandler& h) { h.OnPointerExit(data); });
  }
  // Iterates over a copy, because an enter handler may cause a nested UpdateHover that reassigns
  // hovered in the middle of the loop.
  const std::vector<ObjectRef<GameObject>> entered(hovered);
  for (const ObjectRef<GameObject>& ref : entered) {
    GameObject* obj = ref.Get();
    if (obj != nullptr && !contains(before, obj)) {
      Execute<IPointerEnterHandler>(obj, [&data](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
  }
}

void EventSystem::PointerDown(Vec2 design) {
  // A second press without a release (a lost button-up) first ends the old gesture.
  if (pressed) PointerUp(pointer.position);
  pointer.position = design;
  pointerSeen = true;
  // Hover is brought up to date first, so the object under the pointer gets its OnPointerEnter
  // before its OnPointerDown.
  UpdateHover();
  Graphic* hitGraphic = Raycast(design);
  GameObject* hit = hitGraphic != nullptr ? hitGraphic->GetGameObject() : nullptr;

  // The selection survives only when the nearest ISelectHandler above the hit is the selected
  // object itself. Pressing a child graphic of a field keeps the focus; pressing another field or
  // empty space drops it.
  if (GameObject* current = selected.Get(); current != nullptr && FindHandler<ISelectHandler>(hit) != current) {
    SetSelected(nullptr);
  }

  // A down handler anywhere up the chain is preferred to a click handler, even a nearer one. The
  // click handler is used only when there is no down handler at all.
  GameObject* press = FindHandler<IPointerDownHandler>(hit);
  if (press == nullptr) press = FindHandler<IPointerClickHandler>(hit);
  const double now = Time::RealtimeSinceStart();
  // The interval runs from the previous press, not from the first of the series. With 0.3 seconds,
  // presses on one object at 1.0, 1.2 and 1.4 count 1, 2 and 3, and one at 1.8 starts again at 1.
  if (press != nullptr && lastPressObject.Get() == press && now - lastPressTime < doubleClickInterval) {
    ++clickCount;
  } else {
    clickCount = 1;
  }
  lastPressTime = now;
  lastPressObject = press;

  // Starting from fresh data clears the delta and drag state of the last gesture. A
  // useDragThreshold changed by a handler therefore lasts for one gesture only.
  pointer = PointerEventData{};
  pointer.position = design;
  pointer.pressPosition = design;
  pointer.clickCount = clickCount;
  pointer.clickTime = now;
  pointer.pointerCurrentRaycast = hit;
  pointer.eligibleForClick = true;
  pressed = true;
  pressObject = press;
  rawPressObject = hit;
  // Looked up separately from the press object, so a button inside a draggable list can take the
  // press while the list takes the drag.
  dragObject = FindHandler<IDragHandler>(hit);
  RefreshPointerObjects();

  Execute<IPointerDownHandler>(press, [this](IPointerDownHandler& h) { h.OnPointerDown(pointer); });
  RefreshPointerObjects();
  Execute<IInitializePotentialDragHandler>(dragObject.Get(), [this](IInitializePotentialDragHandler& h) {
    h.OnInitializePotentialDrag(pointer);
  });
}

void EventSystem::PointerMove(Vec2 design) {
  // Must come before position is overwritten, as the delta is measured from the last position.
  pointer.delta = design - pointer.position;
  pointer.position = design;
  pointerSeen = true;
  UpdateHover();
  if (!pressed) return;
  RefreshPointerObjects();
  Graphic* hitGraphic = Raycast(design);
  pointer.pointerCurrentRaycast = hitGraphic != nullptr ? hitGraphic->GetGameObject() : nullptr;

  GameObject* drag = dragObject.Get();
  // The distance is taken from the press point, not the last position, so slow movement adds up:
  // with a threshold of 10, two steps of 6 pixels in one direction start the drag on the second.
  if (drag != nullptr && !pointer.dragging &&
      (!pointer.useDragThreshold || ScreenDistance(design, pointer.pressPosition) >= dragThreshold)) {
    pointer.dragging = true;
    pointer.eligibleForClick = false;
    Execute<IBeginDragHandler>(drag, [this](IBeginDragHandler& h) { h.OnBeginDrag(pointer); });
    RefreshPointerObjects();
    GameObject* press = pressObject.Get();
    // The drag belongs to another object, so the press object is released now, and its ref is
    // cleared to keep PointerUp from sending a second OnPointerUp. When both are the same object,
    // it keeps its press until the real release.
    if (press != nullptr && press != dragObject.Get()) {
      Execute<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
      pressObject.Reset();
      RefreshPointerObjects();
    }
  }
  // The ref is read again because OnBeginDrag or OnPointerUp may have destroyed the drag object.
  // The move that begins a drag also delivers its first OnDrag.
  if (pointer.dragging && (drag = dragObject.Get()) != nullptr) {
    Execute<IDragHandler>(drag, [this](IDragHandler& h) { h.OnDrag(pointer); });
    dragSentThisFrame = true;
  }
}

void EventSystem::PointerUp(Vec2 design) {
  // A release with no press on record only updates position and hover; no up or click is sent.
  if (!pressed) {
    pointer.position = design;
    pointerSeen = true;
    UpdateHover();
    return;
  }
  // A release at a new point is first played as a move, so a jump past the threshold still begins
  // a drag and rules out the click.
  if (!(design == pointer.position)) PointerMove(design);
  RefreshPointerObjects();
  Graphic* hitGraphic = Raycast(design);
  GameObject* hit = hitGraphic != nullptr ? hitGraphic->GetGameObject() : nullptr;
  pointer.pointerCurrentRaycast = hit;
  // The gesture is over before any handler runs, so a handler that starts a new press (or
  // reads IsPointerPressed) sees a released pointer.
  pressed = false;

  GameObject* press = pressObject.Get();
  Execute<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
  // A click needs the nearest click handler under the release point to be the press object, so
  // sliding off a button before letting go cancels it. eligibleForClick is already false if a drag
  // began.
  if (press != nullptr && pointer.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == press) {
    Execute<IPointerClickHandler>(press, [this](IPointerClickHandler& h) { h.OnPointerClick(pointer); });
  }
  if (pointer.dragging) {
    Execute<IEndDragHandler>(dragObject.Get(), [this](IEndDragHandler& h) { h.OnEndDrag(pointer); });
  }
  // The gesture state is cleared only after the handlers, so that they can still read the dragging
  // flag and the gesture's objects.
  pointer.dragging = false;
  pointer.eligibleForClick = false;
  pressObject.Reset();
  dragObject.Reset();
  rawPressObject.Reset();
  RefreshPointerObjects();
}

// Builds its own event data, so scrolling during a press leaves the gesture's pointer data
// untouched.
void EventSystem::Wheel(Vec2 design, Vec2 notches) {
  PointerEventData data;
  data.position = design;
  data.scrollDelta = notches;
  Graphic* hitGraphic = Raycast(design);
  data.pointerCurrentRaycast = hitGraphic != nullptr ? hitGraphic->GetGameObject() : nullptr;
  ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast, [&data](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::DispatchText(std::string_view utf8) {
  if (utf8.empty()) return;
  const std::string text(utf8);
  Execute<ITextInputHandler>(selected.Get(), [&text](ITextInputHandler& h) { h.OnTextInput(text); });
}

// Empty text is passed on here, unlike in DispatchText, because an empty composition is how the
// field learns that its unfinished text is gone.
void EventSystem::DispatchComposition(std::string_view utf8) {
  const std::string text(utf8);
  Execute<ITextInputHandler>(selected.Get(), [&text](ITextInputHandler& h) { h.OnTextComposition(text); });
}

void EventSystem::DispatchKey(KeyCode key) {
  Execute<ITextInputHandler>(selected.Get(), [key](ITextInputHandler& h) { h.OnKeyDown(key); });
}

void EventSystem::SetTextInputRect(const Rect& design) {
  if (!VideoRunning()) return;
  const Renderer& renderer = Renderer::Instance();
  // The YMax edge becomes the top, since window y grows downwards. Corners mapped to (100, 200)
  // and (300, 240) give a rectangle at 100, 200 that is 200 wide and 40 high.
  const Vec2 a = renderer.DesignToScreen({design.XMin(), design.YMax()});
  const Vec2 b = renderer.DesignToScreen({design.XMax(), design.YMin()});
  SDL_Rect rect{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
                static_cast<int>(std::lround(b.x - a.x)), static_cast<int>(std::lround(b.y - a.y))};
  SDL_SetTextInputRect(&rect);
}

void EventSystem::StartTextInput() {
  if (textInputActive) return;
  // The flag records the wish even when video is not running; only the SDL call depends on video.
  textInputActive = true;
  if (VideoRunning()) SDL_StartTextInput();
}

void EventSystem::StopTextInput() {
  if (!textInputActive) return;
  textInputActive = false;
  if (VideoRunning()) SDL_StopTextInput();
}

// Measured in window pixels so that the drag threshold feels the same at any scale: at 2 pixels
// per design unit, a move of 5 units counts as 10.
float EventSystem::ScreenDistance(Vec2 a, Vec2 b) const {
  const Renderer& renderer = Renderer::Instance();
  return Vec2::Distance(renderer.DesignToScreen(a), renderer.DesignToScreen(b));
}

Vec2 EventSystem::DesignToLocal(const GameObject& object, Vec2 design) {
  return Canvas::DesignToLocal(object).Apply(design);
}

Vec2 EventSystem::LocalToDesign(const GameObject& object, Vec2 local) {
  return Canvas::LocalToDesign(object).Apply(local);
}

// SDL mouse points pass through here on arrival, so the positions and deltas given to handlers are
// in design units.
Vec2 EventSystem::ScreenToDesign(Vec2 screen) { return Renderer::Instance().ScreenToDesign(screen); }

Vec3 EventSystem::DesignToWorld(Vec2 design) { return Camera::CurrentDesignToWorld(design); }

}  // namespace wf
