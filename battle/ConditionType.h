#pragma once
// The conditions a conditional affix counts under (see ActorController::GetResultOfCondition).
enum class ConditionType : int {
  FullHP = 0,
  LowHP = 1,
  TargetFullHP = 2,
  TargetLowHP = 3,
  FirstAct = 4,
  TeamMatesGtEnemies = 5,
  // Both read the side's size at the start of the battle, so summons do not change them.
  SingleWolf = 6,
  FullyManned = 7,
  HaveShield = 8,
  HighestSPD = 9,
  FirstActInWhole = 10,
  NeverAttacked = 11,
  EnemiesGtTeamMates = 12,
  SlowestSPD = 13,
  MulOfThree = 14,
  TurnsLTTwenty = 15,
  TurnsLTTen = 16,
  TurnsLT15 = 17,
  MulOfTwo = 18,
  IsDay = 19,
  IsNight = 20,
};
