/*
 * A plain record for JSON storage; field names double as keys, so renaming one changes the stored
 * format.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/storage/Json.h"

// A board scene with its decoration.
class GameScene {
 public:
  int id = 0;
  std::string color;
  std::vector<int> objIds;
  std::vector<int> spawnCounts;
  std::vector<bool> staticImgs;

  WF_JSON_RECORD(GameScene, id, color, objIds, spawnCounts, staticImgs)
};
