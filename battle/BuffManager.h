#pragma once
// A combatant's buff amounts. This is the part that reception needs: amounts per buff id and
// whether a change touched an attribute buff (one whose change must rebuild the owner's
// affixes). Buff ids are positions in the configuration's buff list; an id outside it is
// ignored. Durations, synthesis and icons belong with the buff batches.
#include <map>

class BuffManager {
 public:
  // Stacks of buff held; 0 for a buff not held.
  int GetBuffAmount(int buff) const;
  // Adds value stacks, or with eq sets the amount to value (a negative value in add mode takes
  // stacks away, never below 0). Returns whether the buff is an attribute buff.
  bool AddBuff(int buff, int value, bool eq);
  // Drops every buff.
  void Clear();

 private:
  std::map<int, int> amounts;
};
