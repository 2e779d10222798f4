#pragma once
// Base of every behaviour attached to a GameObject. The object owns its components; a component
// lives until its object is destroyed (components are not removed one by one).
//
// Lifecycle, all called by the engine on the main thread:
// - Awake: once, the first time the object is active in the hierarchy (at once in AddComponent when
//   it already is). The constructor runs before the component is attached: use Awake for anything
//   that needs GetGameObject().
// - OnEnable / OnDisable: each time the component becomes (stops being) active and enabled: object
//   activation, SetEnabled, re-parenting under an inactive parent, destruction.
// - Start: once, before its first Update, in the start phase of the first frame in which it is active
//   and enabled. A component that becomes live during a frame's start phase or earlier (input stage,
//   posted callbacks, frame hooks) starts in that frame; one that becomes live later in the frame
//   (in an Update, a routine, a tween callback) starts in the next frame. Start runs even for
//   components without Update.
// - Update: every frame while active and enabled, in creation order of the components.
// - OnDestroy: once, when the object is swept at the end of the frame of its destruction; only for
//   components that were awoken.
//
// Deactivating the object stops the component's routines; disabling the component does not.
// Exceptions that escape a lifecycle call are logged and do not stop the frame.
#include <vector>

#include "platform/loop/Routine.h"
#include "platform/scene/Object.h"

namespace wf {

class GameObject;
class Transform;
class RectTransform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  // Public so the engine can tell at compile time which types override Update (overrides must be
  // public too); game code does not call these.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDestroy() {}

  GameObject* GetGameObject() const { return gameObject; }
  Transform* GetTransform() const;
  // The object's RectTransform, or nullptr when it is not a UI object.
  RectTransform* GetRectTransform() const;

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const { return live; }

  // Runs the routine at once up to its first wait. On an object that is not active in the hierarchy
  // nothing runs: a warning is logged and the returned handle is not running.
  RoutineHandle StartRoutine(Routine routine);
  // Stops the routine the handle names, whichever component owns it; nothing when it has ended.
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

 private:
  friend class GameObject;
  friend class Scene;
  friend class RoutineScheduler;

  // Announces a change of IsActiveAndEnabled through OnEnable / OnDisable.
  void RefreshLive();
  // Runs a lifecycle hook, logging what it throws.
  void Call(void (Component::*hook)(), const char* hookName);

  GameObject* gameObject = nullptr;
  bool enabled = true;
  // Active in the hierarchy and enabled, as last announced through OnEnable / OnDisable.
  bool live = false;
  bool awoken = false;
  bool started = false;
  bool startQueued = false;
  bool destroyed = false;
  bool destroyCalled = false;
  // Whether the type overrides Update; only those join the scene's update list.
  bool updates = false;
  std::vector<RoutineHandle> routines;
};

}  // namespace wf
