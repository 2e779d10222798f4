#include "platform/scene/Component.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/loop/RoutineScheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/services/Log.h"

namespace wf {

Component::~Component() {
  // The scene stops routines before it deletes a component; this only catches components that
  // die some other way, so that no frame is left pointing at freed memory.
  if (!routines.empty()) StopAllRoutines();
}

Transform* Component::GetTransform() const { return gameObject != nullptr ? gameObject->GetTransform() : nullptr; }

RectTransform* Component::GetRectTransform() const {
  return gameObject != nullptr ? gameObject->GetRectTransform() : nullptr;
}

void Component::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  if (gameObject != nullptr) RefreshLive();
}

void Component::RefreshLive() {
  const bool should = enabled && !destroyed && gameObject != nullptr && gameObject->IsActiveInHierarchy();
  if (should == live) return;
  live = should;
  if (should) {
    if (!started && !startQueued) Scene::Instance().QueueStart(this);
    Call(&Component::OnEnable, "OnEnable");
  } else {
    Call(&Component::OnDisable, "OnDisable");
  }
}

void Component::Call(void (Component::*hook)(), const char* hookName) {
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    Log::Error(std::string(hookName) + " of " + (gameObject != nullptr ? gameObject->GetName() : std::string("?")) +
               " failed: " + error.what());
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (gameObject == nullptr || destroyed || !gameObject->IsActiveInHierarchy()) {
    Log::Warning("A routine cannot start on the inactive object " +
                 (gameObject != nullptr ? gameObject->GetName() : std::string("?")));
    return {};
  }
  return RoutineScheduler::Instance().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { RoutineScheduler::Instance().Stop(handle); }

void Component::StopAllRoutines() {
  // Stopping runs frame destructors, which may start or stop routines of this component, so the
  // list is taken out first.
  RoutineScheduler::DeferScope defer;
  std::vector<RoutineHandle> stopping = std::move(routines);
  routines.clear();
  for (const RoutineHandle& handle : stopping) RoutineScheduler::Instance().Stop(handle);
}

}  // namespace wf
