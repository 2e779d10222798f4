#pragma once
// The board's templates: the board view (listed in the catalog under its view key with the
// label "PopUpView") and the card it places on it.
#include <string_view>

#include "platform/math/Vec.h"

class BoardQuestLine;

namespace wf {
class GameObject;
class Text;
}  // namespace wf

class BoardTemplates {
 public:
  static constexpr std::string_view kMainGame = "MainGame";
  static constexpr std::string_view kCard = "Board/Card";
  static constexpr std::string_view kSceneObj = "Board/SceneObj";

  // The card's own size and the height of its title bar (the stacking offset), unscaled.
  static constexpr wf::Vec2 kCardSize{400.0f, 520.0f};
  static constexpr float kTitleBarHeight = 88.0f;
  // The card area, centred in the board view.
  static constexpr wf::Vec2 kCardArea{1860.0f, 880.0f};

  // Puts the quest chain on the board's quest panel, given its two labels: the quest line and
  // the claim link. Installed by the program; without it the panel stays empty.
  using QuestLine = BoardQuestLine* (*)(wf::GameObject* panel, wf::Text* content, wf::Text* finish);
  static inline QuestLine questLine = nullptr;

  // Registers both builders with the engine's template registry; safe to call again.
  static void Register();
};
