#pragma once
// One queued buff effect of a combatant: a buff id (or the property or chance number of a
// gained affix), the picture path its icon is read from, and how long it holds the queue.
#include <string>

class BuffEffect {
 public:
  int buffID = 0;
  std::string iconPath;
  bool isDebuff = false;
  float duration = 1.0f;
};
