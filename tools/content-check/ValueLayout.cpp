/*
 * Gives each position of an affix's or skill's values a role and tests numbers against it. Two
 * constant tables, indexed by affix kind and by skill logic, hold the roles in position order, and
 * the lookups hand out pointers into them. A role taken from such a row goes to CheckSlot, which
 * gets the permitted numbers from RangeOf and words its complaint with Name. The tables are never
 * modified, so calls leave nothing behind and need no particular order.
 */
#include "tools/content-check/ValueLayout.h"

#include <array>
#include <cmath>

#include "tools/content-check/EnumSizes.h"
#include "tools/content-check/Place.h"

namespace {

using R = SlotRole;

// The row index is the affix kind and the place within a row is the index into the values, so
// reordering either changes what existing content means. For kind 16, values[2] is the amount,
// values[3] the reach and values[4] the element. If EnumSizes::affixKind grows without a new row
// here, the array still compiles and the added kind gets an empty layout.
const std::array<std::vector<SlotRole>, EnumSizes::affixKind> affixLayouts = {{
    {R::Value, R::Property},                                             // 0 FlatProperty
    {R::Value, R::Property},                                             // 1 PropertyRate
    {R::Condition, R::Value, R::Property},                               // 2 CondFlatProperty
    {R::Condition, R::Value, R::Property},                               // 3 CondPropertyRate
    {R::Value, R::Chance},                                               // 4 FlatChance
    {R::Condition, R::Value, R::Chance},                                 // 5 CondChance
    {R::Value, R::Stat},                                                 // 6 FlatStat
    {R::Value, R::Stat},                                                 // 7 StatRate
    {R::Condition, R::Value, R::Stat},                                   // 8 CondFlatStat
    {R::Condition, R::Value, R::Stat},                                   // 9 CondStatRate
    {R::Callback, R::Target, R::Value, R::Buff},                         // 10 TriggerBuff
    {R::Callback, R::Target, R::Value, R::Property},                     // 11 TriggerTempProperty
    {R::Callback, R::Target, R::Value, R::Chance},                       // 12 TriggerTempChance
    {R::Callback, R::Target, R::Value, R::Property},                     // 13 TriggerPermanentProperty
    {R::Callback, R::Target, R::Param, R::Value, R::Buff},               // 14 TriggerScaledBuff
    {R::Callback, R::Target, R::Value},                                  // 15 TriggerHeal
    {R::Callback, R::Target, R::Value, R::Reach, R::Element},            // 16 TriggerDamage
    {R::Callback, R::Target, R::Param, R::Value},                        // 17 TriggerScaledHeal
    {R::Callback, R::Target, R::Param, R::Value, R::Reach, R::Element},  // 18 TriggerScaledDamage
    {R::Param, R::Value, R::Property},                                   // 19 ScaledFlatProperty
    {R::Param, R::Value, R::Chance},                                     // 20 ScaledChance
    {R::Param, R::Value, R::Stat},                                       // 21 ScaledFlatStat
    {R::Param, R::Value, R::Property},                                   // 22 ScaledPropertyRate
    {R::Param, R::Value, R::Stat},                                       // 23 ScaledStatRate
    {R::Callback, R::Target, R::Condition, R::Value, R::Property},       // 24 TriggerCondTempProperty
}};

// p0 is the number of targets unless the logic reads it as a property (summon, change of form).
const std::array<std::vector<SlotRole>, EnumSizes::skillLogic> skillLayouts = {{
    {R::Value, R::Value, R::Property, R::Value, R::Reach, R::Element},                     // 0 attack
    {R::Value, R::Value, R::Property, R::Value},                                           // 1 heal
    {R::Value, R::Property, R::Value, R::Buff},                                            // 2 scaled buff
    {R::Property, R::Value, R::Card, R::Card},                                             // 3 summon
    {R::Value, R::Value, R::Property, R::Value, R::Reach, R::Element, R::Value, R::Buff},  // 4 attack and buff
    {R::Value, R::Value, R::Buff},                                                         // 5 fixed buff
    {R::Value, R::Value, R::Param, R::Value, R::Reach, R::Element},                        // 6 scaled attack
    {R::Value, R::Property, R::Value},                                                     // 7 taunt
    {R::Property, R::Value, R::Card},                                                      // 8 change of form
}};

// Both ends are inclusive; last below first means that no number fits.
struct Range {
  int first;
  int last;
};

// The enumeration bounds are fixed by EnumSizes, while those for buffs and cards follow the counts
// passed in.
Range RangeOf(SlotRole role, int buffCount, int cardCount) {
  switch (role) {
    case R::Property:
      return {0, EnumSizes::property - 1};
    case R::Chance:
      return {0, EnumSizes::chance - 1};
    case R::Stat:
      return {0, EnumSizes::stat - 1};
    case R::Condition:
      return {0, EnumSizes::condition - 1};
    case R::Param:
      return {0, EnumSizes::param - 1};
    case R::Callback:
      return {0, EnumSizes::callback - 1};
    case R::Target:
      return {0, EnumSizes::targetGuide - 1};
    // Ids run from 0 without gaps: 3 buffs give 0 to 2, and 0 buffs give 0 to -1, the empty range
    // that CheckSlot reports separately.
    case R::Buff:
      return {0, buffCount - 1};
    case R::Reach:
      return {0, 1};
    // Reach and element share one numbering: 0 and 1 are reaches, so elements start at 2.
    case R::Element:
      return {2, EnumSizes::dmgType - 1};
    case R::Card:
      return {0, cardCount - 1};
    // An amount has no range; CheckSlot returns before asking for one.
    case R::Value:
      break;
  }
  return {0, 0};
}

}  // namespace

// The pointer refers to the static table, so the caller must not delete it.
const std::vector<SlotRole>* ValueLayout::OfAffix(int kind) {
  // The test comes before the cast, which would turn -1 into a huge index.
  if (kind < 0 || kind >= EnumSizes::affixKind) return nullptr;
  return &affixLayouts[static_cast<std::size_t>(kind)];
}

const std::vector<SlotRole>* ValueLayout::OfSkillLogic(int logic) {
  if (logic < 0 || logic >= EnumSizes::skillLogic) return nullptr;
  return &skillLayouts[static_cast<std::size_t>(logic)];
}

// The order of the tests matters: finite first, then the early exit for amounts, then whole
// number, then range.
std::string ValueLayout::CheckSlot(SlotRole role, float value, int buffCount, int cardCount) {
  // Applies to amounts too, so it must stay above the Value exit or an infinite or NaN amount
  // would pass.
  if (!std::isfinite(value)) return Place::Number(value) + " is not a number";
  // Any finite amount is accepted, including negative and fractional ones.
  if (role == R::Value) return {};
  if (std::floor(value) != value) return Place::Number(value) + " is not a whole number for " + Name(role);
  const Range range = RangeOf(role, buffCount, cardCount);
  // Compares as floats, because converting a huge float to int would be undefined.
  if (value < static_cast<float>(range.first) || value > static_cast<float>(range.last)) {
    // With a count of 0 the range is 0 to -1, so even 0 lands here and the message avoids printing
    // a backwards range.
    if (range.last < range.first) return Place::Number(value) + " names " + Name(role) + " but there is none";
    return Place::Number(value) + " is not " + Name(role) + " (" + std::to_string(range.first) + " to " +
           std::to_string(range.last) + ")";
  }
  return {};
}

std::string ValueLayout::TokenKey(SlotRole role) {
  switch (role) {
    case R::Property:
      return "property";
    case R::Chance:
      return "chance";
    case R::Stat:
      return "stat";
    case R::Condition:
      return "condition";
    case R::Param:
      return "param";
    case R::Callback:
      return "callback";
    case R::Target:
      return "target";
    case R::Buff:
      return "buff";
    // Both roles index the same DmgType table, so they share a key.
    case R::Reach:
    case R::Element:
      return "dmgType";
    case R::Card:
      return "character";
    case R::Value:
      break;
  }
  return {};
}

// The article is part of the text because CheckSlot places it straight after "for", "names" or "is
// not".
std::string ValueLayout::Name(SlotRole role) {
  switch (role) {
    case R::Value:
      return "a value";
    case R::Property:
      return "a PropertyType";
    case R::Chance:
      return "a ChanceType";
    case R::Stat:
      return "a StatGuide";
    case R::Condition:
      return "a ConditionType";
    case R::Param:
      return "a ParamGuide";
    case R::Callback:
      return "a CallbackType";
    case R::Target:
      return "a TargetGuide";
    case R::Buff:
      return "a buff id";
    case R::Reach:
      return "a reach (DmgType Melee or Range)";
    case R::Element:
      return "an element (DmgType Physical to Psychic)";
    case R::Card:
      return "a card id";
  }
  return {};
}
