#pragma once
// A weak reference to a GameObject or a component: the object's slot and generation, checked on
// every use. Anything a callback keeps past the current frame holds one of these instead of a raw
// pointer. An object stays reachable until the end of the frame in which it was destroyed.
#include <cstdint>
#include <type_traits>

#include "platform/scene/Object.h"

namespace wf {

template <class T>
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(T* object) {  // NOLINT: implicit on purpose, a ref is made where a pointer is at hand.
    static_assert(std::is_base_of_v<Object, T>, "ObjectRef holds scene objects and components");
    if (object != nullptr && object->HasIdentity()) {
      slot = object->GetSlot();
      generation = object->GetGeneration();
    }
  }

  // The object, or nullptr when it has been destroyed (or the ref was never set).
  T* Get() const {
    Object* object = Object::Resolve(slot, generation);
    return object != nullptr ? static_cast<T*>(object) : nullptr;
  }
  bool IsAlive() const { return Get() != nullptr; }
  explicit operator bool() const { return IsAlive(); }
  T* operator->() const { return Get(); }
  void Reset() { slot = 0; generation = 0; }

  bool operator==(const ObjectRef& other) const { return slot == other.slot && generation == other.generation; }

 private:
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

}  // namespace wf
