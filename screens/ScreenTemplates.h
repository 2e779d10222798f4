#pragma once
// The templates of the main menu, the game-over screen and the passive offer, and the passive
// row they share with other screens. Each screen is listed in the catalog with the label
// "PopUpView".
#include <string_view>

namespace wf {
class GameObject;
}

class ScreenTemplates {
 public:
  static constexpr std::string_view kGameMenu = "GameMenu";
  static constexpr std::string_view kGameOver = "GameOver";
  static constexpr std::string_view kCreateCharacter = "CreateCharacter";
  static constexpr std::string_view kPassiveBoard = "UI/PassiveBoard";

  // Registers every builder with the engine's template registry; safe to call again.
  static void Register();

  // A passive row of the given size under parent.
  static wf::GameObject* BuildPassiveBoard(wf::GameObject* parent);
};
