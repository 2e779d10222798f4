/*
 * Builds scene objects, links them into the tree and carries activation down it. New and destroyed
 * objects are handed to the Scene, which owns them, and its roots serve as the sibling list of
 * objects without a parent. SetActive and SetParent both rely on RefreshActivation, which derives
 * an object's state from its parent's activeInHierarchy, so a parent must be up to date before its
 * children are visited. Sibling positions are remembered in siblingHint and checked against the
 * list before use.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/loop/RoutineScheduler.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/services/Log.h"

namespace wf {
GameObject::GameObject(std::string name_, bool ui) : name(std::move(name_)) {
  std::unique_ptr<Transform> own;
  if (ui) {
    own = std::make_unique<RectTransform>();
  } else {
    own = std::make_unique<Transform>();
  }
  // The raw pointer outlives the move into components below: moving a unique_ptr leaves the
  // Transform where it is.
  transform = own.get();
  transform->gameObject = this;
  // The transform has no lifecycle of its own; marking it awoken and started keeps it out of the
  // start queue.
  transform->awoken = true;
  transform->started = true;
  components.push_back(std::move(own));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  const bool ui = parent != nullptr && parent->GetRectTransform() != nullptr;
  return Scene::Instance().Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), ui)), parent);
}

GameObject* GameObject::CreateUI(std::string name, GameObject* parent) {
  return Scene::Instance().Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), true)), parent);
}

void GameObject::Destroy(GameObject* object) {
  // The sweeping test covers descendants of a destroyed object: the sweep has taken them although
  // their own destroyed flag may be false.
  if (object == nullptr || object->destroyed || object->sweeping) return;
  object->destroyed = true;
  Scene::Instance().QueueDestroy(object);
}

GameObject* GameObject::Find(std::string_view name) { return Scene::Instance().Find(name); }

GameObject* GameObject::FindWithTag(std::string_view tag) { return Scene::Instance().FindWithTag(tag); }

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  return Scene::Instance().FindAllWithTag(tag);
}

RectTransform* GameObject::GetRectTransform() const { return dynamic_cast<RectTransform*>(transform); }

void GameObject::Attach(std::unique_ptr<Component> component, bool updates) {
  Component* raw = component.get();
  raw->gameObject = this;
  raw->updates = updates;
  components.push_back(std::move(component));
  Scene::Instance().Register(raw);
  if (activeInHierarchy) {
    // Set before the call, so that an Awake which toggles this object's activation does not get
    // Awake a second time through RefreshActivation. On an inactive object Awake waits for the
    // first activation.
    raw->awoken = true;
    raw->Call(&Component::Awake, "Awake");
    raw->RefreshLive();
  }
}

void GameObject::SetActive(bool value) {
  if (activeSelf == value) return;
  activeSelf = value;
  RefreshActivation();
}

void GameObject::RefreshActivation() {
  // Every step reads the current state instead of the state at the start of the walk: a callback
  // may activate, deactivate or move objects of this very subtree, and the nested call has then
  // already brought them up to date.
  RoutineScheduler::DeferScope defer;
  const bool should = activeSelf && !sweeping && (parent == nullptr || parent->activeInHierarchy);
  // An unchanged state ends the walk. Setting activeSelf under an inactive parent, for example,
  // stops here without callbacks, and the flag takes effect once the parent becomes active.
  if (should == activeInHierarchy) return;
  activeInHierarchy = should;
  // Indexed, with the size read again each round, because Awake may attach components and
  // reallocate the vector.
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i].get();
    if (activeInHierarchy && !component->awoken) {
      component->awoken = true;
      component->Call(&Component::Awake, "Awake");
    }
    component->RefreshLive();
    if (!activeInHierarchy) component->StopAllRoutines();
  }
  // Callbacks below may reorder or move children, so the loop runs over a copy, and the parent
  // test skips those that have left.
  const std::vector<GameObject*> snapshot = children;
  for (GameObject* child : snapshot) {
    if (child->parent == this) child->RefreshActivation();
  }
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent) return;
  if (newParent == this || (newParent != nullptr && newParent->IsChildOf(this))) {
    Log::Error("An object cannot be moved under itself or its own descendant: " + name);
    return;
  }
  // World values depend on the parent chain, so they are read before the link changes.
  const Vec3 worldPosition = transform->GetPosition();
  const float worldRotation = transform->GetRotation();
  const Vec3 worldScale = transform->GetLossyScale();

  std::vector<GameObject*>& oldSiblings = SiblingList();
  // Must come before parent is reassigned, since SiblingList and GetSiblingIndex both look through
  // the current parent.
  oldSiblings.erase(oldSiblings.begin() + GetSiblingIndex());
  parent = newParent;
  SiblingList().push_back(this);
  siblingHint = SiblingList().size() - 1;
  transform->Invalidate();

  if (worldPositionStays) {
    Transform* parentTransform = transform->GetParentTransform();
    Vec3 parentScale = parentTransform != nullptr ? parentTransform->GetLossyScale() : Vec3{1.0f, 1.0f, 1.0f};
    const auto divide = [](float world, float byParent, float current) {
      // A world scale of 6 under a parent scale of 2 gives a local 3. Under a parent scale of 0 no
      // local value can restore it, so the current one stays.
      return byParent != 0.0f ? world / byParent : current;
    };
    const Vec3 oldLocalScale = transform->GetLocalScale();
    transform->SetLocalScale({divide(worldScale.x, parentScale.x, oldLocalScale.x),
                              divide(worldScale.y, parentScale.y, oldLocalScale.y),
                              divide(worldScale.z, parentScale.z, oldLocalScale.z)});
    transform->SetRotation(worldRotation);
    transform->SetPosition(worldPosition);
  }
  // Runs last, so that activation callbacks see the new parent and the final position.
  RefreshActivation();
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* object = parent; object != nullptr; object = object->parent) {
    if (object == ancestor) return true;
  }
  return false;
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= GetChildCount()) return nullptr;
  return children[static_cast<std::size_t>(index)];
}

std::vector<GameObject*>& GameObject::SiblingList() const {
  return parent != nullptr ? parent->children : Scene::Instance().roots;
}

int GameObject::GetSiblingIndex() const {
  const std::vector<GameObject*>& siblings = SiblingList();
  if (siblingHint < siblings.size() && siblings[siblingHint] == this) return static_cast<int>(siblingHint);
  // Renumbers the whole list, so the siblings' next lookups are direct too. After A leaves A, B,
  // C, B's hint of 1 points at C; this pass sets B to 0 and C to 1. An object absent from the list
  // yields the list's size.
  for (std::size_t i = 0; i < siblings.size(); ++i) siblings[i]->siblingHint = i;
  return siblingHint < siblings.size() && siblings[siblingHint] == this ? static_cast<int>(siblingHint)
                                                                       : static_cast<int>(siblings.size());
}

void GameObject::SetSiblingIndex(int index) {
  std::vector<GameObject*>& siblings = SiblingList();
  const int last = static_cast<int>(siblings.size()) - 1;
  const int target = std::clamp(index, 0, last);
  const int current = GetSiblingIndex();
  if (target == current) return;
  siblings.erase(siblings.begin() + current);
  // The target is the final position, with no correction for the erase: moving A to 2 in A, B, C,
  // D leaves B, C, D, then gives B, C, A, D. Only positions 0 to 2 changed, so only those hints
  // are rewritten.
  siblings.insert(siblings.begin() + target, this);
  for (int i = std::min(current, target); i <= std::max(current, target); ++i) {
    siblings[static_cast<std::size_t>(i)]->siblingHint = static_cast<std::size_t>(i);
  }
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1); }

GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* object = this;
  while (object != nullptr) {
    // "Panel/Title" first matches "Panel", then drops six characters and matches "Title" among its
    // children. Only the first match of each part is followed; a second "Panel" is not tried.
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const GameObject* child : object->children) {
      if (child->name == part) {
        next = child;
        break;
      }
    }
    if (slash == std::string_view::npos) return const_cast<GameObject*>(next);
    path.remove_prefix(slash + 1);
    object = next;
  }
  return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view target) const {
  for (GameObject* child : children) {
    if (child->name == target) return child;
    if (GameObject* found = child->FindDescendant(target)) return found;
  }
  return nullptr;
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
  // Keeps an object from being collected twice when it is queued along with an ancestor.
  if (sweeping) return;
  sweeping = true;
  out.push_back(this);
  for (GameObject* child : children) child->CollectSubtree(out);
}

}  // namespace wf
