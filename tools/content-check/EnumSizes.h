#pragma once
// How many members each enumeration of the game has: a stored enumeration value or an index
// into a table named after one must lie below these.
class EnumSizes {
 public:
  static constexpr int cardType = 10;
  static constexpr int affixKind = 25;
  static constexpr int property = 13;
  static constexpr int chance = 11;
  static constexpr int stat = 24;
  static constexpr int dmgType = 12;
  static constexpr int targetType = 4;
  static constexpr int skillType = 8;
  static constexpr int condition = 21;
  static constexpr int param = 26;
  static constexpr int callback = 27;
  static constexpr int targetGuide = 11;
  static constexpr int buffGuide = 21;
  static constexpr int vfxType = 31;
  static constexpr int skillLogic = 9;
  static constexpr int recipeLogic = 21;
  static constexpr int questType = 10;
  // Card backgrounds by quality: 0 to 4 for items, 5 for enemies.
  static constexpr int cardQuality = 6;
  static constexpr int passiveQuality = 4;
};
