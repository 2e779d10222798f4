#include "platform/scene/Object.h"

#include <vector>

namespace wf {
namespace {

struct IdentitySlot {
  Object* object = nullptr;
  std::uint32_t generation = 0;
};

// Slot 0 is never handed out, so a default ObjectRef resolves to nothing. Function-local statics
// keep the table alive for objects destroyed during static destruction.
std::vector<IdentitySlot>& Table() {
  static std::vector<IdentitySlot> table(1);
  return table;
}

std::vector<std::uint32_t>& FreeList() {
  static std::vector<std::uint32_t> freeList;
  return freeList;
}

}  // namespace

Object::Object() {
  auto& table = Table();
  auto& freeList = FreeList();
  if (freeList.empty()) {
    slot = static_cast<std::uint32_t>(table.size());
    table.emplace_back();
  } else {
    slot = freeList.back();
    freeList.pop_back();
  }
  IdentitySlot& entry = table[slot];
  entry.object = this;
  generation = ++entry.generation;
}

Object::~Object() { ReleaseIdentity(); }

void Object::ReleaseIdentity() {
  if (slot == 0) return;
  Table()[slot].object = nullptr;
  FreeList().push_back(slot);
  slot = 0;
}

Object* Object::Resolve(std::uint32_t slot, std::uint32_t generation) {
  if (slot == 0) return nullptr;
  const auto& table = Table();
  if (slot >= table.size()) return nullptr;
  const IdentitySlot& entry = table[slot];
  return entry.generation == generation ? entry.object : nullptr;
}

}  // namespace wf
