#pragma once
// The combat properties a character's affixes add up to.
enum class PropertyType : int {
  Power = 0,
  Def = 1,
  MaxHP = 2,
  SPD = 3,
  Fire = 4,
  Water = 5,
  Earth = 6,
  Thunder = 7,
  Wind = 8,
  Light = 9,
  Dark = 10,
  Poison = 11,
  Psychic = 12,
};
