#pragma once
// The moments at which trigger affixes run. Each is raised for one combatant only, except
// TeamMatesDeath, which every combatant of the dead one's card type runs.
enum class CallbackType : int {
  BtStart = 0,
  BtEnd = 1,
  EveryThreeTurn = 2,
  EndOfTurn = 3,
  Death = 4,
  KillingTgt = 5,
  HealingEnd = 6,
  ReceiveHealth = 7,
  DealingDmg = 8,
  EveryThreeDmg = 9,
  DmgSameEnemyThreeTimes = 10,
  DmgSameEnemyFiveTimesInARow = 11,
  AttackEnd = 12,
  EveryThreeAttack = 13,
  // Never raised by trigger damage, although that damage counts toward TakingDmgThreeTimes.
  TakingDmg = 14,
  TakingDmgThreeTimes = 15,
  TakingDmgThreeTimesBySameEnemy = 16,
  TakingAtked = 17,
  SummonedEnd = 18,
  AddBuffEnd = 19,
  ReceiveBuff = 20,
  EndOfAction = 21,
  AfterDealing100Dmg = 22,
  TakingDmgFromMelee = 23,
  TeamMatesDeath = 24,
  AfterDealingMeleeDamage = 25,
  TakingDmgFromRemote = 26,
};
