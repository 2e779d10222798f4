#pragma once
// The kind of a card, stored as an integer in the card records.
enum class CardType : int {
  Player = 0,
  Field = 1,
  Material = 2,
  Action = 3,
  Event = 4,
  Enemy = 5,
  Consumable = 6,
  Skill = 7,
  Chest = 8,
  Businessman = 9,
};
