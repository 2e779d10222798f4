#pragma once
// The templates of the main menu, the game-over screen and the passive offer, and the passive
// row they share with other screens. Each screen is listed in the catalog with the label
// "PopUpView".
#include <functional>
#include <string_view>

namespace wf {
class Button;
class GameObject;
class Text;
}  // namespace wf

class ScreenTemplates {
 public:
  static constexpr std::string_view kGameMenu = "GameMenu";
  static constexpr std::string_view kGameOver = "GameOver";
  static constexpr std::string_view kCreateCharacter = "CreateCharacter";
  static constexpr std::string_view kPassiveBoard = "UI/PassiveBoard";

  // The advert buttons, the daily advert quest's label and the leaderboard button work through
  // the online services, which sit beside the screens; the program installs these before any
  // screen is built.
  // advertButton(holder, button, aDType): aDType is an AD_Button::ADType value (0 main-menu
  // gems, 1 endless mode, 2 triple gems); the holder carries the advert component, the button
  // is the one shown or hidden. Without them the advert buttons stay hidden and the endless
  // button starts the endless mode at once.
  static inline std::function<void(wf::GameObject* holder, wf::Button* button, int aDType)> advertButton;
  static inline std::function<void(wf::Text* label)> advertQuest;
  // rankButton(holder, button): the leaderboard button follows the profile's won-run
  // achievement from the holder, which stays active. Without it the button stays hidden.
  static inline std::function<void(wf::GameObject* holder, wf::GameObject* button)> rankButton;

  // Registers every builder with the engine's template registry; safe to call again.
  static void Register();

  // A passive row of the given size under parent.
  static wf::GameObject* BuildPassiveBoard(wf::GameObject* parent);
};
