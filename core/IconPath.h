#pragma once
// Prefixes of picture asset keys; a full key is the prefix, the id in decimal and ".png".
#include <string>

class IconPath {
 public:
  static inline const std::string cardIcon = "CardIcon/Card_";
  static inline const std::string cardBg = "CardBgs/Bg_";
  static inline const std::string buffIcon = "BuffIcon/Buff_";
  static inline const std::string property = "Property/Property_";
  static inline const std::string fetterIcon = "Fetter/Fetter_";
  static inline const std::string chance = "Chance/Chance_";
  static inline const std::string flagIcon = "Flag/Flag_";
  static inline const std::string sceneObj = "SceneObj/SceneObj_";

  static std::string Key(const std::string& prefix, int id) { return prefix + std::to_string(id) + ".png"; }
};
