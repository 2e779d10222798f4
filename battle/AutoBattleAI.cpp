/*
 * Rates the candidate skills against the battle as it stands and picks one. ChooseBestSkill
 * refills skillPriorityCache through CalculateAllSkillPriority, which looks up the record behind
 * each candidate, gathers the facts of the battle and hands both to Score. Score is static and
 * reads nothing but its arguments, so its rules also work on hand-made facts without a running
 * battle.
 */
#include "battle/AutoBattleAI.h"

#include <algorithm>

#include "battle/ActorController.h"
#include "battle/BattleManager.h"
#include "battle/BuffGuide.h"
#include "battle/SkillType.h"
#include "core/CharacterData.h"
#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/Skill.h"
#include "core/StatGuide.h"

namespace {

constexpr float kLowHpBonus = 5.0f;
constexpr float kTauntStep = 5.0f;
constexpr float kDefenseBonus = 5.0f;
constexpr float kBuffBonus = 3.0f;
// A Shield above this amount lasting beyond the next action needs no Defense skill.
constexpr int kEnoughShield = 1000;

}  // namespace

std::optional<SkillData> AutoBattleAI::ChooseBestSkill(const std::vector<SkillData>& skills) {
  // Also keeps the dereference below valid: the maximum of an empty cache would be end().
  if (skills.empty()) return std::nullopt;
  CalculateAllSkillPriority(skills);
  const auto best = std::max_element(skillPriorityCache.begin(), skillPriorityCache.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  return best->first;
}

void AutoBattleAI::CalculateAllSkillPriority(const std::vector<SkillData>& availableSkills) {
  skillPriorityCache.clear();
  for (const SkillData& skill : availableSkills) skillPriorityCache.emplace_back(skill, CalculateDynamicScore(skill));
}

float AutoBattleAI::CalculateDynamicScore(const SkillData& skill) {
  const std::vector<Skill>& skills = GameManager::Config().skills;
  // The id is an index into the configured skills. A candidate outside that list scores 0 but
  // stays in the cache, so it can still win when nothing scores higher.
  if (skill.id < 0 || static_cast<std::size_t>(skill.id) >= skills.size()) return 0.0f;
  return Score(skills[static_cast<std::size_t>(skill.id)], GatherFacts(), static_cast<int>(GameManager::Config().buffs.size()));
}

AutoBattleAI::Facts AutoBattleAI::GatherFacts() const {
  Facts facts;
  // Without a battle the counts stay zero and withoutBuff stays empty, which Score tests before
  // calling it.
  if (owner == nullptr || owner->battleManager == nullptr || owner->charData == nullptr) return facts;
  const BattleManager& battle = *owner->battleManager;
  const std::vector<ActorController*>& own = owner->isEnemy() ? battle.enemys : battle.players;
  const std::vector<ActorController*>& opp = owner->isEnemy() ? battle.players : battle.enemys;
  facts.ownSize = static_cast<int>(own.size());
  facts.oppSize = static_cast<int>(opp.size());
  facts.ownLowHp = static_cast<int>(
      std::count_if(own.begin(), own.end(), [](const ActorController* a) { return a->hpRate() <= 0.5f; }));
  const std::int64_t guid = owner->charData->guid;
  for (const ActorController* opponent : opp) {
    // The entry of highest hate; among equals the earliest in the table.
    const auto entries = opponent->hateDic.Entries();
    const auto top = std::max_element(entries.begin(), entries.end(),
                                      [](const auto& a, const auto& b) { return a.second < b.second; });
    if (top != entries.end() && top->first == guid) ++facts.targetingOwner;
  }
  facts.summonRoom = owner->GetGameStatWithAffix(1, static_cast<int>(StatGuide::SumQuantityLimit)) -
                     static_cast<int>(owner->GetAllSummons().size());
  const int shield = static_cast<int>(BuffGuide::Shield);
  facts.shieldDuration = owner->buffManager.GetBuffDuration(shield);
  facts.shieldAmount = owner->buffManager.GetBuffAmount(shield);
  // Holds references to the battle's own rows, not copies, so the facts must not outlive the
  // battle.
  facts.withoutBuff = [&own, &opp](int buff, bool ownSide) {
    const std::vector<ActorController*>& side = ownSide ? own : opp;
    return static_cast<int>(std::count_if(side.begin(), side.end(), [buff](const ActorController* a) {
      return a->buffManager.GetBuffAmount(buff) == 0;
    }));
  };
  return facts;
}

float AutoBattleAI::Score(const Skill& skill, const Facts& facts, int buffCount) {
  float score = static_cast<float>(skill.priorityValue);
  switch (static_cast<SkillType>(skill.type)) {
    case SkillType::Heal:
      score += kLowHpBonus * static_cast<float>(facts.ownLowHp);
      break;
    case SkillType::Summon:
      // Replaces the base priority instead of adding to it: with a limit of 3 and 2 living
      // summons, the one free place already gives 30.
      if (facts.summonRoom > 0) score = kMaxScore;
      break;
    case SkillType::Taunt: {
      if (facts.ownSize == 1) {
        score -= kTauntStep;
        break;
      }
      const int untaunted = facts.oppSize - facts.targetingOwner;
      // With 3 opponents of which 1 targets the owner, 2 are left to draw and the bonus is 10.
      // When they all target the owner already, the skill loses 5.
      score += untaunted != 0 ? kTauntStep * static_cast<float>(untaunted) : -kTauntStep;
      break;
    }
    case SkillType::Defense:
      // Both shield conditions must hold to withhold the bonus: 1500 Shield with a duration of 1
      // still earns it.
      if (facts.targetingOwner > 0 && !(facts.shieldDuration > 1 && facts.shieldAmount > kEnoughShield)) {
        score += kDefenseBonus;
      }
      break;
    case SkillType::Buff:
    case SkillType::DeBuff: {
      if (skill.values.empty() || !facts.withoutBuff) break;
      const int buff = TruncToInt(skill.values.back());
      // The last value of the record names the buff; an index outside the configured list earns no
      // bonus.
      if (buff < 0 || buff >= buffCount) break;
      const int lacking = facts.withoutBuff(buff, skill.type == static_cast<int>(SkillType::Buff));
      if (lacking > 0) score += kBuffBonus * static_cast<float>(lacking);
      break;
    }
    default:
      break;
  }
  // Priority 28 with 3 combatants at low HP makes 43 and is cut to 30; a lone taunter with
  // priority 3 falls to -2 and is raised to 0.
  return std::clamp(score, 0.0f, kMaxScore);
}
