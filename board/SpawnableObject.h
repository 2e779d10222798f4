#pragma once
// One kind of decoration of a board scene and how many of it to scatter.
#include "platform/math/Vec.h"

struct SpawnableObject {
  int objId = 0;
  int spawnCount = 0;
  // Smallest and largest uniform scale.
  wf::Vec2 scaleRange{0.9f, 1.1f};
  // A still picture; an animated one sways while its animator is enabled.
  bool staticImg = false;

  SpawnableObject() = default;
  SpawnableObject(int id, int count, bool isStatic) : objId(id), spawnCount(count), staticImg(isStatic) {}
};
