/*
 * Sums a character's affixes into properties, chances and stats, unless the installed live
 * combatant rules answer the query first. PlainSum picks the affixes of one kind and type, and the
 * public functions combine a flat sum with a rate sum. GetProperty passes its result on through
 * GetGameStatWithAffix, and GetHP takes a share of what GetProperty returns.
 */
#include "core/AffixRules.h"

#include <algorithm>
#include <cmath>

#include "core/AffixKind.h"
#include "core/ChanceType.h"
#include "core/CharacterData.h"
#include "core/LiveCombatantRules.h"
#include "core/Numbers.h"
#include "core/PropertyType.h"
#include "core/StatGuide.h"

namespace {

constexpr std::size_t kPlainLength = 2;
constexpr float kDodgeCap = 0.9f;

// A plain term: [value, type]. Enumerations are stored as floats and compared as floats.
float PlainSum(const CharacterData& characterData, int kind, int type) {
  const float wanted = static_cast<float>(type);
  // values[0] is read only after the condition has found exactly two values, so an affix with an
  // empty list is never indexed.
  return AffixRules::GetAffixValue(
      characterData.GetAffixes(kind), [](const AffixValue& affix) { return affix.values[0]; },
      [wanted](const AffixValue& affix) { return affix.values.size() == kPlainLength && affix.values[1] == wanted; });
}

const LiveCombatantRules* Live() { return LiveCombatantRules::installed; }

}  // namespace

// The conditional kinds (2, 3, 5, 8, 9) and the scaled kinds (19 to 23) need a live combatant;
// a character no battle holds has none, so the rules below sum the plain kinds only.

int AffixRules::GetProperty(const CharacterData& characterData, int type) {
  if (Live() != nullptr) {
    // An empty optional means the live rules give no answer for this character, and the plain sums
    // below are used.
    if (const std::optional<int> live = Live()->GetProperty(characterData, type)) return *live;
  }
  const float flat = PlainSum(characterData, AffixKind::FlatProperty, type);
  const float rate = PlainSum(characterData, AffixKind::PropertyRate, type) + 1.0f;
  // Rates add up before they multiply: flats of 10 and 5 with two rates of 0.25 give 15 * 1.5 =
  // 22.5, rounded up to 23.
  const int base = TruncToInt(std::ceil(flat * rate));
  return GetGameStatWithAffix(characterData, base, static_cast<int>(StatGuide::AllAttributes));
}

float AffixRules::GetChance(const CharacterData& characterData, int type) {
  if (Live() != nullptr) {
    if (const std::optional<float> live = Live()->GetChance(characterData, type)) return *live;
  }
  const float chance = PlainSum(characterData, AffixKind::FlatChance, type);
  if (type == static_cast<int>(ChanceType::Dodge) && chance > kDodgeCap) return kDodgeCap;
  return chance;
}

int AffixRules::GetHP(const CharacterData& characterData, float hpRate) {
  const float hp = static_cast<float>(GetProperty(characterData, static_cast<int>(PropertyType::MaxHP))) * hpRate;
  // Half of 25 is 12.5 and becomes 12; half of 27 is 13.5 and becomes 14.
  return RoundHalfEvenToInt(hp);
}

int AffixRules::GetGameStatWithAffix(const CharacterData& characterData, int baseV, int type) {
  if (Live() != nullptr) {
    if (const std::optional<int> live = Live()->GetGameStatWithAffix(characterData, baseV, type)) return *live;
  }
  // The flat part joins the base before the rate applies: base 19, flat 2 and rate 0.5 give 21 *
  // 1.5 = 31.5, so 32.
  const float value = PlainSum(characterData, AffixKind::FlatStat, type) + static_cast<float>(baseV);
  const float rate = PlainSum(characterData, AffixKind::StatRate, type) + 1.0f;
  return std::max(0, TruncToInt(std::ceil(value * rate)));
}

float AffixRules::GetAffixValue(const std::vector<AffixValue>& values, const GetParamDelegate& getParam,
                                const ConditionDelegate& condition) {
  float sum = 0.0f;
  for (const AffixValue& affix : values) {
    if (condition(affix)) sum += getParam(affix);
  }
  return sum;
}
