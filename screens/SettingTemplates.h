#pragma once
// The templates of the settings, nickname and language screens (listed in the catalog with the
// label "PopUpView"), of the flag button and of the card picture every screen shares.
#include <string_view>

class SettingTemplates {
 public:
  static constexpr std::string_view kGameSetting = "GameSetting";
  static constexpr std::string_view kNameChange = "NameChange";
  static constexpr std::string_view kSelectLanguage = "SelectLanguage";
  static constexpr std::string_view kIconFlag = "UI/IconFlag";
  static constexpr std::string_view kCardUI = "UI/Card_UI";

  // Registers every builder with the engine's template registry; safe to call again.
  static void Register();
};
