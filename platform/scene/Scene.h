#pragma once
// The one scene: owns every GameObject (unique_ptr storage), keeps the ordered root objects and the
// components in creation order, and runs the start, update and destruction phases that
// Engine::StepFrame calls in its frame order.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"

namespace wf {

class Component;

class Scene {
 public:
  static Scene& Instance();

  // Roots in sibling order.
  const std::vector<GameObject*>& GetRootObjects() const { return roots; }
  std::size_t GetObjectCount() const { return objects.size(); }

  // Searches in pre-order over the roots in sibling order.
  GameObject* Find(std::string_view name, bool includeInactive = false) const;
  GameObject* FindWithTag(std::string_view tag, bool includeInactive = false) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag, bool includeInactive = false) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;

  // Destroys every object now (OnDisable, then OnDestroy for awoken components), for tests and
  // shutdown. Must not be called from inside a lifecycle call or a routine.
  void Clear();

  // Frame phases, called by Engine::StepFrame only.
  void RunStartPhase();
  void RunUpdatePhase();
  // Sweeps the objects destroyed during the frame, and those destroyed by the sweep itself.
  void RunDestroyPhase();

 private:
  friend class GameObject;
  friend class Component;
  Scene() = default;
  ~Scene();

  GameObject* Adopt(std::unique_ptr<GameObject> object, GameObject* parent);
  void Register(Component* component);
  void QueueStart(Component* component);
  void QueueDestroy(GameObject* object);
  void Sweep(std::vector<GameObject*>& doomed);

  std::vector<std::unique_ptr<GameObject>> objects;
  std::vector<GameObject*> roots;
  // Components with an Update, in creation order.
  std::vector<Component*> updateList;
  bool updating = false;
  std::vector<Component*> startQueue;
  std::vector<GameObject*> destroyQueue;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
  for (GameObject* root : roots) {
    if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

}  // namespace wf
