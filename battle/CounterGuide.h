#pragma once
// The slots of a combatant's counter array.
enum class CounterGuide : int {
  // The number of the combatant's current turn: 1 during its first.
  Rounds = 0,
  DealingDMG = 1,
  AttackTimes = 2,
  OneHundredDmgTimes = 3,
  CachedSpd = 4,
  CachedExcessiveTgtNums = 5,
  // Kept so that the slots keep their numbers; nothing uses it.
  CachedPoison = 6,
  SummonDur = 7,
  ChangeFormDur = 8,
  InitialId = 9,
  InitialLv = 10,
};

inline constexpr int kCounterSlots = 11;
