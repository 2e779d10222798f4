#pragma once
// The automatic skill chooser of every combatant that is not an enemy card: each enabled skill
// scores its base priority plus bonuses from simple battlefield rules, clamped to 0..30, and the
// best wins (the earlier in the list among equals).
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/SkillData.h"

class ActorController;
class Skill;

class AutoBattleAI {
 public:
  // What the scoring reads of the owner's battle at the moment of the choice.
  struct Facts {
    int ownSize = 0;
    int oppSize = 0;
    // Combatants of the owner's side (itself included) at half HP or less.
    int ownLowHp = 0;
    // Opponents whose highest hate is toward the owner.
    int targetingOwner = 0;
    // The SumQuantityLimit stat applied to 1, minus the owner's living summons.
    int summonRoom = 0;
    // The longest remaining duration among the owner's Shield batches, and its Shield amount.
    int shieldDuration = 0;
    int shieldAmount = 0;
    // Combatants of the owner's side (true) or of the other side holding none of a buff.
    std::function<int(int buff, bool ownSide)> withoutBuff;
  };

  static constexpr float kMaxScore = 30.0f;

  // The combatant on the same object.
  ActorController* owner = nullptr;
  // The score of each candidate at the last choice, in the candidates' order.
  std::vector<std::pair<SkillData, float>> skillPriorityCache;

  std::optional<SkillData> ChooseBestSkill(const std::vector<SkillData>& skills);
  void CalculateAllSkillPriority(const std::vector<SkillData>& availableSkills);
  float CalculateDynamicScore(const SkillData& skill);

  // The score of a skill record under facts; buffCount is the size of the configuration's buff list.
  static float Score(const Skill& skill, const Facts& facts, int buffCount);
  // The facts of the owner's battle now.
  Facts GatherFacts() const;
};
