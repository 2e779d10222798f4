#include "platform/scene/Scene.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "platform/loop/RoutineScheduler.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/services/Log.h"
#include "platform/tween/TweenManager.h"

namespace wf {
namespace {

template <class Match>
GameObject* FindFirst(const std::vector<GameObject*>& list, bool includeInactive, const Match& match) {
  for (GameObject* object : list) {
    if (!includeInactive && !object->IsActiveInHierarchy()) continue;
    if (match(object)) return object;
    if (GameObject* found = FindFirst(object->GetChildren(), includeInactive, match)) return found;
  }
  return nullptr;
}

template <class Match>
void FindEvery(const std::vector<GameObject*>& list, bool includeInactive, const Match& match,
               std::vector<GameObject*>& out) {
  for (GameObject* object : list) {
    if (!includeInactive && !object->IsActiveInHierarchy()) continue;
    if (match(object)) out.push_back(object);
    FindEvery(object->GetChildren(), includeInactive, match, out);
  }
}

}  // namespace

// Never deleted: objects must not run their destructors during static destruction, after the
// services they use are gone. Engine::Reset clears the scene between tests.
Scene& Scene::Instance() {
  static Scene* scene = new Scene();
  return *scene;
}

Scene::~Scene() = default;

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
  GameObject* raw = object.get();
  raw->storageIndex = objects.size();
  objects.push_back(std::move(object));
  raw->parent = parent;
  raw->SiblingList().push_back(raw);
  raw->siblingHint = raw->SiblingList().size() - 1;
  raw->activeInHierarchy = parent == nullptr || (parent->activeInHierarchy && !parent->sweeping);
  raw->transform->live = raw->activeInHierarchy;
  return raw;
}

void Scene::Register(Component* component) {
  if (component->updates) updateList.push_back(component);
}

void Scene::QueueStart(Component* component) {
  component->startQueued = true;
  startQueue.push_back(component);
}

void Scene::QueueDestroy(GameObject* object) { destroyQueue.push_back(object); }

GameObject* Scene::Find(std::string_view name, bool includeInactive) const {
  return FindFirst(roots, includeInactive, [&](const GameObject* object) { return object->GetName() == name; });
}

GameObject* Scene::FindWithTag(std::string_view tag, bool includeInactive) const {
  return FindFirst(roots, includeInactive, [&](const GameObject* object) { return object->CompareTag(tag); });
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag, bool includeInactive) const {
  std::vector<GameObject*> found;
  FindEvery(roots, includeInactive, [&](const GameObject* object) { return object->CompareTag(tag); }, found);
  return found;
}

void Scene::RunStartPhase() {
  // Start may make further components live; they are appended and start in this same phase.
  for (std::size_t i = 0; i < startQueue.size(); ++i) {
    Component* component = startQueue[i];
    component->startQueued = false;
    // One that went dead again after queueing is queued anew when it next becomes live.
    if (component->started || !component->live) continue;
    component->started = true;
    component->Call(&Component::Start, "Start");
  }
  startQueue.clear();
}

void Scene::RunUpdatePhase() {
  // Components attached during this phase wait for the next frame: their Start has not run yet,
  // and the count is fixed before the loop so the list may grow underneath it.
  updating = true;
  const std::size_t count = updateList.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = updateList[i];
    if (component->live && component->started) component->Call(&Component::Update, "Update");
  }
  updating = false;
}

void Scene::RunDestroyPhase() {
  // Awaiters of routines stopped by the sweep resume once every doomed object is gone.
  RoutineScheduler::DeferScope defer;
  while (!destroyQueue.empty()) {
    std::vector<GameObject*> batch = std::move(destroyQueue);
    destroyQueue.clear();
    std::vector<GameObject*> doomed;
    // Nothing is deleted before the whole batch has been collected, so an object queued together
    // with one of its ancestors is still valid here and is simply found already taken.
    for (GameObject* object : batch) object->CollectSubtree(doomed);
    Sweep(doomed);
  }
}

void Scene::Sweep(std::vector<GameObject*>& doomed) {
  std::size_t done = 0;
  while (done < doomed.size()) {
    const std::size_t end = doomed.size();
    // Every doomed object reads as inactive before any callback runs, so callbacks that look
    // around the subtree see it going away, and nothing of it can be re-enabled or start routines.
    for (std::size_t i = done; i < end; ++i) doomed[i]->activeInHierarchy = false;
    for (std::size_t i = done; i < end; ++i) {
      for (std::size_t c = 0; c < doomed[i]->components.size(); ++c) {
        Component* component = doomed[i]->components[c].get();
        component->RefreshLive();
        component->StopAllRoutines();
      }
    }
    for (std::size_t i = done; i < end; ++i) {
      for (std::size_t c = 0; c < doomed[i]->components.size(); ++c) {
        Component* component = doomed[i]->components[c].get();
        component->destroyed = true;
        if (component->awoken && !component->destroyCalled) {
          component->destroyCalled = true;
          component->Call(&Component::OnDestroy, "OnDestroy");
        }
      }
    }
    // Children made or moved under a doomed object by these callbacks go with it.
    for (std::size_t i = done; i < end; ++i) {
      const std::vector<GameObject*> children = doomed[i]->children;
      for (GameObject* child : children) child->CollectSubtree(doomed);
    }
    done = end;
  }

  // One pass over the playing tweens for the whole sweep, whatever the number of doomed objects.
  TweenManager& tweens = TweenManager::Instance();
  if (tweens.ActiveCount() > 0) {
    std::unordered_set<const void*> targets;
    for (GameObject* object : doomed) {
      targets.insert(object);
      for (const auto& component : object->components) targets.insert(component.get());
    }
    tweens.KillTargets(targets);
  }
  for (GameObject* object : doomed) {
    if (object->parent == nullptr || !object->parent->sweeping) {
      std::vector<GameObject*>& siblings = object->SiblingList();
      const auto at = static_cast<std::size_t>(object->GetSiblingIndex());
      if (at < siblings.size()) siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(at));
    }
    object->ReleaseIdentity();
    for (const auto& component : object->components) {
      component->destroyed = true;
      component->ReleaseIdentity();
    }
  }
  std::erase_if(updateList, [](const Component* component) { return component->destroyed; });
  std::erase_if(startQueue, [](const Component* component) { return component->destroyed; });

  for (GameObject* object : doomed) {
    const std::size_t index = object->storageIndex;
    std::unique_ptr<GameObject> victim = std::move(objects[index]);
    if (index + 1 != objects.size()) {
      objects[index] = std::move(objects.back());
      objects[index]->storageIndex = index;
    }
    objects.pop_back();
    // Destructors run with the scene already consistent, since they may create objects.
    victim.reset();
  }
}

void Scene::Clear() {
  if (updating) {
    Log::Error("The scene cannot be cleared during the update phase");
    return;
  }
  // OnDestroy may create new objects; a few passes catch those, and a scene that keeps refilling
  // itself is dropped without further callbacks.
  for (int pass = 0; pass < 8 && !objects.empty(); ++pass) {
    const std::vector<GameObject*> rootsNow = roots;
    for (GameObject* root : rootsNow) GameObject::Destroy(root);
    RunDestroyPhase();
  }
  if (!objects.empty()) {
    Log::Error("Objects kept appearing while the scene was cleared; " + std::to_string(objects.size()) +
               " were dropped without callbacks");
    for (const auto& object : objects) {
      for (const auto& component : object->components) component->StopAllRoutines();
    }
    roots.clear();
    objects.clear();
  }
  updateList.clear();
  startQueue.clear();
  destroyQueue.clear();
}

}  // namespace wf
