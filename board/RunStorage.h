#pragma once
// The run on disk: the preference "gameData" holds the JSON of the board's MainGameData. A saved
// run that cannot be used (not a run, naming a card the configuration does not know, or holding
// a time of day, day, draw count or shop counter outside the ranges below) is kept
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
  // Play saves a time of day of at most the day's length plus one frame at the highest speed
  // (the day-end save); a time beyond twice the length would end a day on every frame. A
  // hundred thousand days (five months of play) keep the day label and the run's game time far
  // from overflowing. A run draws a handful of times a day; ten million draws is far beyond any
  // play and keeps the count far from overflowing as the run goes on.
  static constexpr int kMaxDay = 100000;
  static constexpr int kMaxDraws = 10000000;
  // A shop's restock count, debt and payment and an offer's price and amount grow by a few
  // coins per purchase or restock; a million is beyond any day's play, and the sums the shop
  // takes of them stay far inside an int.
  static constexpr int kMaxShopCount = 1000000;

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
