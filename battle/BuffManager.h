#pragma once
// A combatant's buffs: batches of stacks, each with its own remaining duration, and the row of
// icons that shows them. Amounts are summed over the batches on demand (a combatant holds a
// handful). Buff ids are positions in the configuration's buff list; an id outside it is
// ignored. The manager belongs to one combatant and is cleared when that one is reset or leaves.
#include <functional>
#include <map>
#include <vector>

#include "battle/BuffData.h"

class Buff;
class BuffIcon;

namespace wf {
class GameObject;
}

class BuffManager {
 public:
  // The batches, in order of addition.
  std::vector<BuffData> buffDatas;
  // The icon of every buff shown so far in this battle; an icon whose buff is gone is hidden.
  std::map<int, BuffIcon*> buffDic;
  // The icon row; without one (a combatant with no view) no icon is made.
  wf::GameObject* buffParent = nullptr;
  // The owner's ShieldDur stat: extra turns of a new Shield batch. None counts 0.
  std::function<int()> shieldDur;

  // Stacks of buff held in batches that have not expired.
  int GetBuffAmount(int buff) const;
  // The longest duration among the batches of buff (negative ones included); 0 without a batch.
  int GetBuffDuration(int buff) const;
  // Adds value stacks, or with eq sets the amount to value (a negative value in add mode takes
  // stacks away). Returns whether the buff is an attribute buff whose change must rebuild the
  // owner's affixes.
  bool AddBuff(int buff, int value, bool eq);
  // Takes |value| stacks away: never-expiring batches first, then the soonest to expire, equal
  // durations in order of addition. Taking more than is held empties the buff.
  void ReduceBuff(int buffId, int value);
  // Appends a batch and combines whole stacks by the configuration's synthesis rule.
  void AddBuff2(const BuffData& data);
  // The two synthesis passes over buffDatas: a result of pass 0 can combine again in pass 1.
  void AutoSynthesize();
  // One own turn passes; returns whether an attribute buff expired.
  bool ReduceBuffDuration();
  void ClearExpiredBuffs();
  // One stack less of every buff configured to fade each round; returns whether an attribute
  // buff changed.
  bool PerRoundReduction();
  // Shows the current amount of bf on its icon, making the icon on first use.
  void UpdateBuffCount(int bf);
  // Places the shown icons by the row's layout, which is switched off so that the row is not
  // laid out anew every frame: called when an icon shows or hides, and when the row is shown.
  void ArrangeIcons();
  // Drops every batch and icon entry, and returns the icons to their pool.
  void Clear();
  void Recover();

 private:
  static const Buff* Record(int buff);
};
