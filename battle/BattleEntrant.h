#pragma once
// A fighter handed to a battle: its character and what the board does when that character
// dies for good in it (the card leaves and drops its loot). The board's callback checks that
// its card still carries this character, since cards are pooled.
#include <functional>
#include <memory>

#include "core/CharacterData.h"

class BattleEntrant {
 public:
  std::shared_ptr<CharacterData> data;
  std::function<void()> characterDeath;
};
