#pragma once
// Identity shared by scene objects and components, so that a weak ObjectRef can tell a live object
// from a destroyed one. Every object takes a slot in one engine-wide table; a slot is reused after
// its object dies, and its generation tells the uses apart. Main thread only.
#include <cstdint>

namespace wf {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint32_t GetSlot() const { return slot; }
  std::uint32_t GetGeneration() const { return generation; }
  // False once the object has given up its identity, which the scene does before deleting it.
  bool HasIdentity() const { return slot != 0; }

  // The object that holds this slot with this generation, or nullptr when it has died.
  static Object* Resolve(std::uint32_t slot, std::uint32_t generation);

 protected:
  // Frees the slot early: every ObjectRef to this object reads as dead from now on. The scene calls
  // it before running destructors, so that no destructor sees a half-destroyed object through a ref.
  void ReleaseIdentity();

 private:
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

}  // namespace wf
