/*
 * Stores hate in a vector of slots searched by guid. Removal only marks a slot unused and stacks
 * its index, so the other entries keep their positions, and insertion takes from that stack before
 * the vector grows.
 */
#include "battle/HateTable.h"

std::optional<int> HateTable::Find(std::int64_t guid) const {
  for (const Slot& slot : slots) {
    if (slot.used && slot.guid == guid) return slot.value;
  }
  return std::nullopt;
}

int* HateTable::Value(std::int64_t guid) {
  for (Slot& slot : slots) {
    if (slot.used && slot.guid == guid) return &slot.value;
  }
  return nullptr;
}

// Callers look the guid up first, since a second slot for it would be hidden behind the earlier
// one.
int& HateTable::Insert(std::int64_t guid, int value) {
  if (!freed.empty()) {
    Slot& slot = slots[freed.back()];
    freed.pop_back();
    slot = {guid, value, true};
    return slot.value;
  }
  slots.push_back({guid, value, true});
  return slots.back().value;
}

void HateTable::Add(std::int64_t guid, int v) {
  if (int* value = Value(guid)) {
    *value += v;
    return;
  }
  Insert(guid, v);
}

int HateTable::GetOrInsert(std::int64_t guid) {
  if (const int* value = Value(guid)) return *value;
  return Insert(guid, 0);
}

void HateTable::Remove(std::int64_t guid) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].used && slots[i].guid == guid) {
      slots[i].used = false;
      // After removing A and then C from A, B, C, the next insertion takes C's place and the one
      // after it A's.
      freed.push_back(i);
      return;
    }
  }
}

void HateTable::Clear() {
  slots.clear();
  freed.clear();
}

int HateTable::Count() const {
  int count = 0;
  for (const Slot& slot : slots) count += slot.used ? 1 : 0;
  return count;
}

std::vector<std::pair<std::int64_t, int>> HateTable::Entries() const {
  std::vector<std::pair<std::int64_t, int>> entries;
  for (const Slot& slot : slots) {
    if (slot.used) entries.emplace_back(slot.guid, slot.value);
  }
  return entries;
}
