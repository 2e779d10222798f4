#pragma once
// The damage types. A hit carries two: its reach (Melee or Range) and its element (the rest).
enum class DmgType : int {
  Melee = 0,
  Range = 1,
  Physical = 2,
  Fire = 3,
  Water = 4,
  Earth = 5,
  Thunder = 6,
  Wind = 7,
  Light = 8,
  Dark = 9,
  Poison = 10,
  Psychic = 11,
};
