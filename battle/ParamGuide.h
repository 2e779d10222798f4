#pragma once
// The battle parameters a scaled affix multiplies its rate by (see ActorController::GetAffixParam).
enum class ParamGuide : int {
  ExcessiveHeal = 0,
  ExcessiveDmg = 1,
  TeammateNums = 2,
  LowHPTeammateNums = 3,
  CostHpRate = 4,
  TotalDmgDealt = 5,
  TotalDmgTaken = 6,
  ExcessiveTgtNums = 7,
  ShieldNums = 8,
  DmgDealtLastTime = 9,
  DmgTakenLastTime = 10,
  MaxHP = 11,
  Light = 12,
  Fire = 13,
  Poison = 14,
  // The Poison property of whoever last poisoned the combatant; 0 once that one has left.
  SourceOfPoison = 15,
  // The damage of the last hit before the receiver's reductions and shield.
  DmgTakenLastTime2 = 16,
  Water = 17,
  Earth = 18,
  Thunder = 19,
  Wind = 20,
  Dark = 21,
  Psychic = 22,
  Def = 23,
  RevivedCount = 24,
  SourcePressurePointStriking = 25,
};
