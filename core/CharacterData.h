#pragma once
// A character card's state (main character, companions and enemies alike): level, health share,
// skills, equipment, passives and the affixes battles have left on it. Every battle number is
// computed from the affixes GetAllAffixes gathers, always in the same order.
#include <span>
#include <vector>

#include "core/AffixValue.h"
#include "core/CardData.h"
#include "core/EquipmentData.h"
#include "core/SkillData.h"
#include "platform/storage/Json.h"

class SeedRandom;

class CharacterData : public CardData {
 public:
  bool isMain = false;
  float hpRate = 1;
  std::vector<AffixValue> buffs;
  std::vector<SkillData> skillDatas;
  std::vector<EquipmentData> equipmentDatas;
  int lv = 0;
  float exp = 0;
  int maxEqQtty = 20;
  int maxQttyOfEQEnable = 5;
  std::vector<int> passiveSkills;
  int reviveCount = 0;
  int evolution = 0;

  CharacterData() = default;
  // The card's attribute gives the starting level, passives and skills. Throws
  // std::out_of_range when the card, its attribute or a skill level is missing.
  explicit CharacterData(int cid);

  // Growth, buffs, fetters, equipment, passives, then `additional`. The elements are copies of
  // the character's and the configuration's affixes; ids the configuration does not know
  // (a run saved under other content) contribute nothing.
  std::vector<AffixValue> GetAllAffixes(std::span<const AffixValue> additional = {}) const;
  std::vector<AffixValue> GetAffixes(int affixId, std::span<const AffixValue> additional = {}) const;
  std::vector<AffixValue> GetFetterAffixs() const;
  std::vector<AffixValue> GetEquipmentAffixs() const;
  std::vector<AffixValue> GetPassiveSkillAffixs() const;
  // The fetter ids of every enabled item, in equipment order, repeats kept.
  std::vector<int> GetOwnFetters() const;

  // values[i] added lv times to affix.values[i]; the result is as long as `values`.
  static AffixValue ConvertRealValues(const AffixValue& affix, const std::vector<float>& values, int lv);

  // Returns the levels gained; any level gained restores full health. There is no level cap.
  int AddExp(float amount);
  static float GetExpOfUpgradeWithLevel(int level);

  // Adds v hit points (negative to remove) to the current health; the share stays in [0, 1].
  void CalHP(int v);

  // Appends the item and merges equal items at once; merged items are new and roll new fetters.
  void AddEquipment(const EquipmentData& equipmentData, SeedRandom& seed);
  static void AutoSynthesizeWithEquipState(std::vector<EquipmentData>& equipmentDatas, SeedRandom& seed);

  // A known skill below its maximum level gains a level; otherwise `skill` is appended, so a
  // skill learnt again at its maximum is held twice.
  void LearnSkills(const SkillData& skill);

  WF_JSON_RECORD_DERIVED(CharacterData, CardData, isMain, hpRate, buffs, skillDatas, equipmentDatas, lv, exp,
                         maxEqQtty, maxQttyOfEQEnable, passiveSkills, reviveCount, evolution)
};
