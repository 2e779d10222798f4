#pragma once
// The run on disk: the preference "gameData" holds the JSON of the board's MainGameData. A saved
// run that cannot be used (not a run, or naming a card the configuration does not know) is kept
// under "gameData.bad" (or the first free "gameData.bad.N", so an earlier kept copy is never
// overwritten), logged and announced, and the key is removed.
#include <optional>
#include <string>

#include "core/MainGameData.h"
#include "presentation/PopUpView.h"

class MainGame;

class RunStorage {
 public:
  static inline const std::string kBadGameDataKey = "gameData.bad";

  // The saved run; a new run for the main character with the chosen passives (args[0], a
  // std::vector<int>) when none is saved; nothing when the saved run cannot be used (it has
  // been set aside).
  static std::optional<MainGameData> Open(const ViewArgs& args);
  // Writes the board's run: every root's stacked cards from the bottom up, then the root, each
  // sorted by kind into the run's character, shop and card lists.
  static void Save(MainGame& board);

 private:
  static void SetAside(const std::string& text, const std::string& reason);
};
