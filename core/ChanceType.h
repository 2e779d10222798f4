#pragma once
// The chance values of a character (1.0 is certain). Chances only add: no affix scales them.
enum class ChanceType : int {
  Crit = 0,
  Retaliate = 1,
  // Capped at 0.9, so no character evades every hit.
  Dodge = 2,
  Combo = 3,
  MagicCrit = 4,
  healCrit = 5,
  CriticalStrikeDamage = 6,
  FluctuationLowerLimit = 7,
  LuckySummon = 8,
  DmgFluctuation = 9,
  TakeActionAgain = 10,
};
