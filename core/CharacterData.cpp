/*
 * Builds a character from its card and attribute records, gathers the affixes that AffixRules
 * sums, and applies experience, health changes, equipment and skills. GetAllAffixes works out
 * growth, fetter, equipment and passive affixes anew on each call, so a change of level or
 * equipment counts at the next query. CalHP asks AffixRules, which comes back here for those
 * affixes; health is kept only as the share hpRate of the maximum. AddEquipment merges matching
 * items at once.
 */
#include "core/CharacterData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/AffixRules.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/PropertyType.h"

namespace {

constexpr int kGrowthKind = 0;
constexpr int kHighestQuality = 4;

// An id is also the record's position in its list. Null for an id outside it lets the gathering
// functions skip the entry, where the constructor throws through at().
template <typename Record>
const Record* Find(const std::vector<Record>& list, int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(id)];
}

}  // namespace

CharacterData::CharacterData(int cid) : CardData(cid) {
  const ConfigManager& config = GameManager::Config();
  const Card& card = config.cards.at(static_cast<std::size_t>(cid));
  const Attribute& attribute = config.attributes.at(static_cast<std::size_t>(TruncToInt(card.values.at(0))));
  // Kind 4 is FlatChance and type 6 is CriticalStrikeDamage, so a new character starts with 2.0 of
  // that chance value.
  buffs.emplace_back(4, std::vector<float>{2, 6});
  lv = TruncToInt(card.values.at(1));
  passiveSkills = attribute.passiveSkills;
  for (std::size_t i = 0; i < attribute.skillIds.size(); ++i) {
    // skillLvs must be at least as long as skillIds, or at() throws.
    skillDatas.emplace_back(attribute.skillIds[i], attribute.skillLvs.at(i));
  }
}

std::vector<AffixValue> CharacterData::GetAllAffixes(std::span<const AffixValue> additional) const {
  const ConfigManager& config = GameManager::Config();
  std::vector<AffixValue> all;
  const Card* card = Find(config.cards, id);
  const Attribute* attribute =
      card != nullptr && !card->values.empty() ? Find(config.attributes, TruncToInt(card->values[0])) : nullptr;
  if (attribute != nullptr) {
    // A growth value of 3 gives 15 at level 1 and 18 at level 2.
    const float scale = static_cast<float>(lv + 4);
    for (const AffixValue& growth : attribute->growthValues) {
      if (growth.id != kGrowthKind || growth.values.size() < 2) continue;
      all.emplace_back(kGrowthKind, std::vector<float>{growth.values[0] * scale, growth.values[1]});
    }
  }
  all.insert(all.end(), buffs.begin(), buffs.end());
  for (AffixValue& affix : GetFetterAffixs()) all.push_back(std::move(affix));
  for (AffixValue& affix : GetEquipmentAffixs()) all.push_back(std::move(affix));
  for (AffixValue& affix : GetPassiveSkillAffixs()) all.push_back(std::move(affix));
  all.insert(all.end(), additional.begin(), additional.end());
  return all;
}

std::vector<AffixValue> CharacterData::GetAffixes(int affixId, std::span<const AffixValue> additional) const {
  std::vector<AffixValue> all = GetAllAffixes(additional);
  // Filtering keeps the gathering order, which matters because the single-precision sums run in
  // list order.
  std::erase_if(all, [affixId](const AffixValue& affix) { return affix.id != affixId; });
  return all;
}

std::vector<AffixValue> CharacterData::GetFetterAffixs() const {
  const ConfigManager& config = GameManager::Config();
  std::vector<int> order;
  std::vector<int> counts;
  // Counts each fetter in order of first appearance, so the same equipment list gives its affixes
  // in the same order each time.
  for (int fetterId : GetOwnFetters()) {
    const auto it = std::find(order.begin(), order.end(), fetterId);
    if (it == order.end()) {
      order.push_back(fetterId);
      counts.push_back(1);
    } else {
      ++counts[static_cast<std::size_t>(it - order.begin())];
    }
  }
  std::vector<AffixValue> affixes;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Fetter* fetter = Find(config.fetters, order[i]);
    if (fetter == nullptr) continue;
    // With startQuantity 2 and maxLv 3, one piece gives level 0 and no affix, five give 2, and
    // eight give 4, cut to 3. The zero test avoids a division by zero, and the inner max keeps
    // clamp's upper bound from falling below its lower one.
    const int level =
        std::clamp(fetter->startQuantity == 0 ? 0 : counts[i] / fetter->startQuantity, 0, std::max(fetter->maxLv, 0));
    if (level >= 1) affixes.push_back(ConvertRealValues(fetter->affix, fetter->upValues, level));
  }
  return affixes;
}

std::vector<AffixValue> CharacterData::GetEquipmentAffixs() const {
  std::vector<AffixValue> affixes;
  for (const EquipmentData& item : equipmentDatas) {
    if (item.enable) affixes.push_back(item.affixValue);
  }
  return affixes;
}

std::vector<AffixValue> CharacterData::GetPassiveSkillAffixs() const {
  const ConfigManager& config = GameManager::Config();
  std::vector<AffixValue> affixes;
  for (int passiveId : passiveSkills) {
    const PassiveSkill* passive = Find(config.passiveSkills, passiveId);
    if (passive == nullptr) continue;
    affixes.insert(affixes.end(), passive->affixes.begin(), passive->affixes.end());
  }
  return affixes;
}

// Repeated ids must stay in the result, since GetFetterAffixs counts them to find the level.
std::vector<int> CharacterData::GetOwnFetters() const {
  std::vector<int> ids;
  for (const EquipmentData& item : equipmentDatas) {
    if (item.enable) ids.insert(ids.end(), item.fetterIds.begin(), item.fetterIds.end());
  }
  return ids;
}

AffixValue CharacterData::ConvertRealValues(const AffixValue& affix, const std::vector<float>& values, int lv) {
  AffixValue result(affix.id, std::vector<float>(values.size(), 0.0f));
  const std::size_t n = std::min(affix.values.size(), values.size());
  // Level 1 already adds one step: a base of 5 with a step of 2 gives 7, and 11 at level 3. A type
  // argument needs a step of 0 to stay unchanged. The result is as long as the step list, with 0
  // where the affix has no argument.
  for (std::size_t i = 0; i < n; ++i) result.values[i] = affix.values[i] + values[i] * static_cast<float>(lv);
  return result;
}

int CharacterData::AddExp(float amount) {
  // An infinite or NaN amount would stay in exp for good, so it is dropped before the addition.
  if (!std::isfinite(amount)) return 0;
  exp += amount;
  float need = GetExpOfUpgradeWithLevel(lv);
  if (need <= 0 || exp < need) return 0;
  int gained = 0;
  // One amount can bring several levels: 13 at level 1 with no experience pays 5, then 7, leaving
  // 1 at level 3 and returning 2.
  do {
    const float before = exp;
    exp -= need;
    ++lv;
    ++gained;
    need = GetExpOfUpgradeWithLevel(lv);
    // A huge amount can make the subtraction a no-op; stop instead of looping for ever.
    if (exp == before) break;
  } while (need > 0 && exp >= need);
  // Gaining a level restores full health; the early return above leaves the share as it was.
  hpRate = 1;
  return gained;
}

float CharacterData::GetExpOfUpgradeWithLevel(int level) {
  const float fLevel = static_cast<float>(level);
  // The factor steps up every fifth level: level 4 needs 2 * 4 + 3 = 11, level 5 needs 4 * 5 + 3 =
  // 23.
  return (std::floor(fLevel / 5.0f) * 2 + 2) * fLevel + 3;
}

void CharacterData::CalHP(int v) {
  const int hp = AffixRules::GetHP(*this, hpRate);
  const int maxHp = AffixRules::GetProperty(*this, static_cast<int>(PropertyType::MaxHP));
  // With a maximum of 40 and a share of 0.5, v = -5 gives 15 / 40 = 0.375. The sum is taken in 64
  // bits so that an extreme v cannot overflow an int.
  const float rate = static_cast<float>(static_cast<std::int64_t>(hp) + v) / static_cast<float>(maxHp);
  // 0 / 0: a character without health that gains nothing keeps its share.
  if (std::isnan(rate)) return;
  hpRate = std::clamp(rate, 0.0f, 1.0f);
}

void CharacterData::AddEquipment(const EquipmentData& equipmentData, SeedRandom& seed) {
  equipmentDatas.push_back(equipmentData);
  AutoSynthesizeWithEquipState(equipmentDatas, seed);
}

void CharacterData::AutoSynthesizeWithEquipState(std::vector<EquipmentData>& equipmentDatas, SeedRandom& seed) {
  struct Group {
    int itemId;
    std::vector<std::size_t> positions;
  };
  // Qualities rise from pass to pass so that new items can merge again in the next: four equal
  // items of quality 0 become two of quality 1, then one of quality 2. Items of quality 4 are
  // never merged.
  for (int q = 0; q < kHighestQuality; ++q) {
    std::vector<Group> groups;
    for (std::size_t i = 0; i < equipmentDatas.size(); ++i) {
      if (equipmentDatas[i].quality != q) continue;
      const int itemId = equipmentDatas[i].itemId;
      auto it = std::find_if(groups.begin(), groups.end(), [itemId](const Group& g) { return g.itemId == itemId; });
      if (it == groups.end()) {
        groups.push_back({itemId, {i}});
      } else {
        it->positions.push_back(i);
      }
    }

    std::vector<bool> merged(equipmentDatas.size(), false);
    struct Made {
      int itemId;
      bool enable;
      std::size_t count;
    };
    std::vector<Made> made;
    for (const Group& group : groups) {
      // An odd item out stays: three equal items make one pair, and the last in the list is kept.
      const std::size_t pairs = group.positions.size() / 2;
      if (pairs == 0) continue;
      bool enable = false;
      for (std::size_t k = 0; k < pairs * 2; ++k) {
        merged[group.positions[k]] = true;
        // One enabled item among those used enables everything the group makes, so four items with
        // one enabled give two enabled results.
        enable = enable || equipmentDatas[group.positions[k]].enable;
      }
      made.push_back({group.itemId, enable, pairs});
    }
    if (made.empty()) continue;

    // Positions in the groups refer to the old list, so items are removed only after every group
    // has been marked. The rest keep their order and the new items follow them.
    std::vector<EquipmentData> kept;
    kept.reserve(equipmentDatas.size());
    for (std::size_t i = 0; i < equipmentDatas.size(); ++i) {
      if (!merged[i]) kept.push_back(std::move(equipmentDatas[i]));
    }
    equipmentDatas = std::move(kept);
    // New items roll their fetters in group order; a loaded run replays exactly these draws.
    for (const Made& m : made) {
      for (std::size_t k = 0; k < m.count; ++k) equipmentDatas.emplace_back(m.itemId, q + 1, m.enable, seed);
    }
  }
}

void CharacterData::LearnSkills(const SkillData& skill) {
  const auto known = std::find_if(skillDatas.begin(), skillDatas.end(),
                                  [&skill](const SkillData& s) { return s.id == skill.id; });
  // Learning a known skill below its maxLv raises it by one level, whatever level the given skill
  // carries.
  if (known != skillDatas.end() &&
      known->lv < GameManager::Config().skills.at(static_cast<std::size_t>(skill.id)).maxLv) {
    ++known->lv;
    return;
  }
  skillDatas.push_back(skill);
}
