#pragma once
// Whom a trigger affix acts on.
enum class TargetGuide : int {
  Self = 0,
  // The combatant's most recent target.
  Target = 1,
  AllEnemys = 2,
  AllTeamMates = 3,
  RandomEnemy = 4,
  RandomTeamMate = 5,
  // The attacker of the last non-affix hit on the combatant.
  Attacker = 6,
  // The combatant the event being handled is about.
  EventTarget = 7,
  OtherTeamMates = 8,
  OtherTeamMatesHasBuff4 = 9,
  OtherTeamMatesHasBuff5 = 10,
};
