#pragma once
// The game's root as the headless tests build it: the GameManager with its language and sound
// managers, the given configuration and packs, the pop-up framework and the pool's parking object.
#include <vector>

#include "core/ConfigManager.h"
#include "core/Language.h"

class GameManager;
class UIManager;

namespace wf::test {

class GameRoot {
 public:
  static GameRoot Create(ConfigManager config, std::vector<Language> packs);

  GameManager* root = nullptr;
  UIManager* ui = nullptr;
};

}  // namespace wf::test
