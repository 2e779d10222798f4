#pragma once
// The templates of the character sheet and the developer list (listed in the catalog with the
// label "PopUpView") and of their rows: stat, skill, equipment and fetter set rows.
#include <string_view>

class SheetTemplates {
 public:
  static constexpr std::string_view kCharDetail = "CharDetail";
  static constexpr std::string_view kDebugDetail = "DebugDetail";
  static constexpr std::string_view kStatRow = "UI/StatRow";
  static constexpr std::string_view kSkillBoard = "UI/SkillBoard";
  static constexpr std::string_view kEquipmentBoard = "UI/EquipmentBoard";
  static constexpr std::string_view kFetterGroup = "UI/FetterGroup";

  // Registers every builder with the engine's template registry; safe to call again.
  static void Register();
};
