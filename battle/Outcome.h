#pragma once
// The result of a battle's end test.
enum class Outcome : int {
  // The battle goes on.
  Empty = 0,
  // Nobody is left on the player side.
  Defeat = 1,
  // The player side stands and the enemy side is empty.
  Victory = 2,
  // Both sides still stand when the battle clock reaches its limit.
  Draw = 3,
};
