#pragma once
// The templates of the presentation services: the confirmation dialog (a screen, listed in the
// catalog with the label "PopUpView"), the toast, the press-and-hold tooltip, the floating label
// and the root of every effect template.
#include <string_view>

class PresentationTemplates {
 public:
  static constexpr std::string_view kWarning = "Warning";
  static constexpr std::string_view kRemindBoard = "UI/RemindBoard";
  static constexpr std::string_view kAffixDes = "UI/AffixDes";
  static constexpr std::string_view kGameLabel = "UI/GameLabel";

  // Registers every builder with the engine's template registry; safe to call again.
  static void Register();
};
