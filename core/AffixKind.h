#pragma once
// The kinds of affix a character's affix table is keyed by. Plain kinds add a flat value or a
// rate; conditional kinds hold only while their condition is met; scaled kinds grow with a
// parameter of the battle; trigger kinds act at a battle moment. The last three need a live combatant.
class AffixKind {
 public:
  static constexpr int FlatProperty = 0;
  static constexpr int PropertyRate = 1;
  static constexpr int CondFlatProperty = 2;
  static constexpr int CondPropertyRate = 3;
  static constexpr int FlatChance = 4;
  static constexpr int CondChance = 5;
  static constexpr int FlatStat = 6;
  static constexpr int StatRate = 7;
  static constexpr int CondFlatStat = 8;
  static constexpr int CondStatRate = 9;
  static constexpr int TriggerBuff = 10;
  static constexpr int TriggerHeal = 15;
  static constexpr int TriggerDamage = 16;
  static constexpr int TriggerScaledDamage = 18;
  static constexpr int ScaledFlatProperty = 19;
  static constexpr int ScaledChance = 20;
  static constexpr int ScaledFlatStat = 21;
  static constexpr int ScaledPropertyRate = 22;
  static constexpr int ScaledStatRate = 23;
};
