#pragma once
// A scene object: name, tag, active flag, parent, ordered children (sibling order is draw order),
// a Transform that is always there (a RectTransform for UI objects) and components.
//
// Ownership: the Scene owns every object (see Scene); parent and child links are plain non-owning
// pointers. Keep an ObjectRef for anything held past the current frame. Destroy is deferred to the
// end of the frame: until then the object stays in its parent, findable and updated.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/ObjectRef.h"

namespace wf {

class Scene;
class Transform;
class RectTransform;

class GameObject final : public Object {
 public:
  // A new active object, last among the parent's children (or the scene's roots when parent is null).
  // It gets a RectTransform when its parent has one, else a Transform.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // A new active UI object, always with a RectTransform.
  static GameObject* CreateUI(std::string name, GameObject* parent = nullptr);
  // Destroys the object and its subtree at the end of the current frame. Null-safe, idempotent.
  static void Destroy(GameObject* object);

  // Scene-wide searches in pre-order over the roots and children in sibling order; they see only
  // objects active in the hierarchy.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  ~GameObject() override;

  const std::string& GetName() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  // "Untagged" until set.
  const std::string& GetTag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  bool CompareTag(std::string_view value) const { return tag == value; }

  bool IsActiveSelf() const { return activeSelf; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  // Calls OnEnable / OnDisable on every component of the subtree whose state changes (parents
  // before children, components in attachment order); deactivation stops their routines.
  void SetActive(bool value);
  // Destroy has been called; the object still exists until the end of the frame.
  bool IsDestroyed() const { return destroyed; }

  GameObject* GetParent() const { return parent; }
  // Moves the object last among the new parent's children (null: to the scene's roots). With
  // worldPositionStays the world position, rotation and scale are kept and the local ones change;
  // without it the local values are kept. Activation follows the new parent at once. Setting a
  // descendant (or the object itself) as parent is refused with a logged error.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  bool IsChildOf(const GameObject* ancestor) const;

  const std::vector<GameObject*>& GetChildren() const { return children; }
  int GetChildCount() const { return static_cast<int>(children.size()); }
  GameObject* GetChild(int index) const;
  // Position among the parent's children (or among the roots).
  int GetSiblingIndex() const;
  // Clamped to the valid range; the others keep their order.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A direct child by name, or a descendant by a path of child names separated by '/'
  // ("Panel/Title"); the first match in sibling order, inactive ones included.
  GameObject* FindChild(std::string_view path) const;
  // The first descendant with this name at any depth, in pre-order; inactive ones included.
  GameObject* FindDescendant(std::string_view name) const;

  Transform* GetTransform() const { return transform; }
  RectTransform* GetRectTransform() const;

  // Attaches a new component; Awake and OnEnable run at once when the object is active in the
  // hierarchy. The Transform cannot be added.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  // The first component of type T (or derived from it), in attachment order.
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then its descendants in pre-order; inactive ones skipped unless asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const;

  // Every component, the Transform first, in attachment order.
  const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return components; }

 private:
  friend class Scene;
  GameObject(std::string name_, bool ui);

  void Attach(std::unique_ptr<Component> component, bool updates);
  std::vector<GameObject*>& SiblingList() const;
  void RefreshActivation();
  void CollectSubtree(std::vector<GameObject*>& out);
  void ForEachInSubtree(bool includeInactive, const auto& visit) const;

  std::string name;
  std::string tag = "Untagged";
  bool activeSelf = true;
  bool activeInHierarchy = true;
  bool destroyed = false;
  // Taken by the end-of-frame sweep: its callbacks are running and it is about to be deleted.
  bool sweeping = false;
  GameObject* parent = nullptr;
  std::vector<GameObject*> children;
  std::vector<std::unique_ptr<Component>> components;
  Transform* transform = nullptr;
  // Position in the scene's storage, for removal without a search.
  std::size_t storageIndex = 0;
  // Where the object last was among its siblings: checked on use, renumbered when stale, so a
  // lookup searches only after the siblings changed.
  mutable std::size_t siblingHint = 0;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes Component types");
  static_assert(!std::is_base_of_v<Transform, T>, "every object already has its Transform");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  constexpr bool updates = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
  Attach(std::move(component), updates);
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : components) {
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> result;
  for (const auto& component : components) {
    if (auto* found = dynamic_cast<T*>(component.get())) result.push_back(found);
  }
  return result;
}

void GameObject::ForEachInSubtree(bool includeInactive, const auto& visit) const {
  if (!includeInactive && !activeInHierarchy) return;
  if (!visit(this)) return;
  for (GameObject* child : children) child->ForEachInSubtree(includeInactive, visit);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* result = nullptr;
  ForEachInSubtree(includeInactive, [&](const GameObject* object) {
    if (result == nullptr) result = object->GetComponent<T>();
    return result == nullptr;
  });
  return result;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> result;
  ForEachInSubtree(includeInactive, [&](const GameObject* object) {
    for (T* found : object->GetComponents<T>()) result.push_back(found);
    return true;
  });
  return result;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* object = this; object != nullptr; object = object->parent) {
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace wf
