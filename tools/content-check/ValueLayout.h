#pragma once
// The fixed value layouts: what each position of an affix's values means by affix kind, and of
// a skill's values by skill logic. A position that holds an enumeration member, an id or a
// condition must hold a whole number in range, must not grow with levels, and is the only kind
// of position a token of a description template may be built from.
#include <string>
#include <vector>

enum class SlotRole {
  Value,      // an amount, rate or count
  Property,   // PropertyType
  Chance,     // ChanceType
  Stat,       // StatGuide
  Condition,  // ConditionType
  Param,      // ParamGuide
  Callback,   // CallbackType
  Target,     // TargetGuide
  Buff,       // a buff id
  Reach,      // DmgType Melee or Range
  Element,    // DmgType Physical to Psychic
  Card,       // a card id of a character
};

class ValueLayout {
 public:
  // The slots of affix kind 0 to 24; null for any other kind.
  static const std::vector<SlotRole>* OfAffix(int kind);
  // The slots of skill logic 0 to 8; null for any other logic.
  static const std::vector<SlotRole>* OfSkillLogic(int logic);

  // Empty when the value fits the slot; otherwise why it does not.
  static std::string CheckSlot(SlotRole role, float value, int buffCount, int cardCount);

  // The token key whose table a slot's number indexes ("property", "buff", ...); empty for Value.
  static std::string TokenKey(SlotRole role);
  // The slot's meaning, for messages ("a PropertyType").
  static std::string Name(SlotRole role);
};
