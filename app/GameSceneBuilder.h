#pragma once
// Builds the game's scene the way the program starts: the root with its managers, the
// interface canvas and its layers, every template, and the pool's parking object. The asset
// catalog must be loaded first; the screens start on later frames, once the language packs
// have arrived. Tests build the same scene through this.
#include <string>

class GameManager;

class GameSceneBuilder {
 public:
  static constexpr const char* kConfigurationKey = "config";

  static GameManager* Build(const std::string& version, const std::string& configurationKey = kConfigurationKey);
};
