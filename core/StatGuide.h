#pragma once
// The derived stats: each turns a base value the caller passes into the character's value.
// The damage-taken stat of the element e of a hit (a DmgType from Physical on) is 8 + e.
enum class StatGuide : int {
  CauseDmg = 0,
  HealingAmt = 1,
  ThreatValue = 2,
  GetShield = 3,
  DmgReceived = 4,
  HealReceied = 5,
  SumQuantityLimit = 6,
  SumDur = 7,
  // Raises every property after its own affixes.
  AllAttributes = 8,
  ReviveCount = 9,
  PhysicalDmgTaken = 10,
  FireDmgTaken = 11,
  WaterDmgTaken = 12,
  EarthDmgTaken = 13,
  ThunderDmgTaken = 14,
  WindDmgTaken = 15,
  LightDmgTaken = 16,
  DarkDmgTaken = 17,
  PoisonDmgTaken = 18,
  PsychicDmgTaken = 19,
  DmgTakenFromATK = 20,
  ChangeFormDur = 21,
  ShieldDur = 22,
  RetaliateDmg = 23,
};
