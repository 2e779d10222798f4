#pragma once
#include <vector>

#include "platform/storage/Json.h"

// The enemies of one day, addressed by its position (it has no id field).
class GameLevel {
 public:
  std::vector<int> enemies;
  std::vector<int> bosses;
  int amount = 0;
  int bossAmount = 0;
  int enemyLv = 0;
  int bossLv = 0;
  std::vector<int> enemyLoot;
  std::vector<int> bossLoot;

  WF_JSON_RECORD(GameLevel, enemies, bosses, amount, bossAmount, enemyLv, bossLv, enemyLoot, bossLoot)
};
