#include "battle/AutoBattleAI.h"

#include <algorithm>

#include "battle/SkillType.h"
#include "core/Numbers.h"
#include "core/Skill.h"

namespace {

constexpr float kLowHpBonus = 5.0f;
constexpr float kTauntStep = 5.0f;
constexpr float kDefenseBonus = 5.0f;
constexpr float kBuffBonus = 3.0f;
// A Shield above this amount lasting beyond the next action needs no Defense skill.
constexpr int kEnoughShield = 1000;

}  // namespace

float AutoBattleAI::Score(const Skill& skill, const Facts& facts, int buffCount) {
  float score = static_cast<float>(skill.priorityValue);
  switch (static_cast<SkillType>(skill.type)) {
    case SkillType::Heal:
      score += kLowHpBonus * static_cast<float>(facts.ownLowHp);
      break;
    case SkillType::Summon:
      if (facts.summonRoom > 0) score = kMaxScore;
      break;
    case SkillType::Taunt: {
      if (facts.ownSize == 1) {
        score -= kTauntStep;
        break;
      }
      const int untaunted = facts.oppSize - facts.targetingOwner;
      score += untaunted != 0 ? kTauntStep * static_cast<float>(untaunted) : -kTauntStep;
      break;
    }
    case SkillType::Defense:
      if (facts.targetingOwner > 0 && !(facts.shieldDuration > 1 && facts.shieldAmount > kEnoughShield)) {
        score += kDefenseBonus;
      }
      break;
    case SkillType::Buff:
    case SkillType::DeBuff: {
      if (skill.values.empty() || !facts.withoutBuff) break;
      const int buff = TruncToInt(skill.values.back());
      if (buff < 0 || buff >= buffCount) break;
      const int lacking = facts.withoutBuff(buff, skill.type == static_cast<int>(SkillType::Buff));
      if (lacking > 0) score += kBuffBonus * static_cast<float>(lacking);
      break;
    }
    default:
      break;
  }
  return std::clamp(score, 0.0f, kMaxScore);
}
