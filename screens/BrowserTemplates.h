#pragma once
// The templates of the card detail, the recipe guide, the equipment manual and the shop's goods
// picker (listed in the catalog with the label "PopUpView").
#include <string_view>

class BrowserTemplates {
 public:
  static constexpr std::string_view kCardDetail = "CardDetail";
  static constexpr std::string_view kCardGuide = "CardGuide";
  static constexpr std::string_view kCardManual = "CardManual";
  static constexpr std::string_view kSelectCard = "SelectCard";

  // Registers every builder with the engine's template registry; safe to call again.
  static void Register();
};
