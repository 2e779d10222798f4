#pragma once
// The battle's templates: the combatant (a card with its picture, name, HP bar with a trailing
// bar, and the action gauge's mask and line) and the battle node (a panel over the board with
// its two rows, the boss banner and the tab that slides it away and back).
#include <string_view>

#include "platform/math/Vec.h"

class BattleTemplates {
 public:
  static constexpr std::string_view kActor = "Battle/Actor";
  static constexpr std::string_view kBattleNode = "Battle/Node";

  // A combatant card's unscaled size and its scale in the rows.
  static constexpr wf::Vec2 kCardSize{400.0f, 520.0f};
  static constexpr float kCardScale = 0.35f;
  // Height of the row area.
  static constexpr int kMinHeight = 780;

  // Registers both builders with the engine's template registry; safe to call again.
  static void Register();
};
