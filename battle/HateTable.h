#pragma once
// A combatant's hate toward other combatants, by their character guid. Entries keep their
// insertion order, which breaks the target chooser's ties, except that an entry added after a
// removal takes the place of the most recently removed one.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class HateTable {
 public:
  // The entry of guid, if any.
  std::optional<int> Find(std::int64_t guid) const;
  // Adds v to the entry of guid, creating it with v.
  void Add(std::int64_t guid, int v);
  // The entry of guid, created with 0 when absent.
  int GetOrInsert(std::int64_t guid);
  void Remove(std::int64_t guid);
  void Clear();
  int Count() const;
  // The entries in table order.
  std::vector<std::pair<std::int64_t, int>> Entries() const;

 private:
  struct Slot {
    std::int64_t guid = 0;
    int value = 0;
    bool used = false;
  };
  int* Value(std::int64_t guid);
  int& Insert(std::int64_t guid, int value);

  std::vector<Slot> slots;
  // Freed slots, the most recent last.
  std::vector<std::size_t> freed;
};
