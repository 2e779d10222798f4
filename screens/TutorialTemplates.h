#pragma once
// The template of the hint's speech bubble, listed in the catalog with the label "PopUpView".
#include <string_view>

class TutorialTemplates {
 public:
  static constexpr std::string_view kTutorialChat = "TutorialChat";

  // Registers the builder with the engine's template registry; safe to call again.
  static void Register();
};
