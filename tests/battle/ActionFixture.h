#pragma once
// Battles whose combatants act: the battle fixture's configuration with skills of every
// sequence and buffs that last, and helpers that run one routine of a combatant to its end
// with the turn loop held, so a sequence's records and events can be read alone.
#include <string>
#include <vector>

#include "battle/DmgType.h"
#include "battle/SkillType.h"
#include "battle/TargetType.h"
#include "core/ChanceType.h"
#include "core/Skill.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {

// Skill ids of the action tests.
enum SkillId : int {
  kBasic = 0,
  kSlow = 1,
  kTripleStrike = 2,  // 3 waves on 2 enemies, Power x1, melee physical
  kMend = 3,          // heals 2 friends once, Power x1
  kPoisonCloud = 4,   // 2 Poison on 2 enemies
  kTaunt = 5,         // threat 2 x Power on every enemy
  kCallWolf = 6,      // summons a wolf of level Power x1
  kBecomeBoar = 7,    // turns into the boar for a level of Power x1
  kShieldSelf = 8,    // 5 Shield on itself (Defense)
};

class ActionTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    ConfigManager& config = Config();
    config.skills[kBasic] = MakeSkill(kBasic, TargetType::Enemys, SkillType::Attack, 0, {1, 1, 0, 1, 0, 2});
    config.skills.push_back(MakeSkill(kTripleStrike, TargetType::Enemys, SkillType::Attack, 0, {2, 3, 0, 1, 0, 2}));
    config.skills.push_back(MakeSkill(kMend, TargetType::Friends, SkillType::Heal, 1, {2, 1, 0, 1}));
    config.skills.push_back(
        MakeSkill(kPoisonCloud, TargetType::Enemys, SkillType::DeBuff, 5, {2, 2, F(BuffGuide::Poison)}));
    config.skills.push_back(MakeSkill(kTaunt, TargetType::Enemys, SkillType::Taunt, 7, {5, 0, 2}));
    config.skills.push_back(MakeSkill(kCallWolf, TargetType::Self, SkillType::Summon, 3, {0, 1, kWolf, kBoar}));
    config.skills.push_back(MakeSkill(kBecomeBoar, TargetType::Self, SkillType::ChangeForm, 8, {0, 1, kBoar}));
    config.skills.push_back(
        MakeSkill(kShieldSelf, TargetType::Self, SkillType::Defense, 5, {1, 5, F(BuffGuide::Shield)}));
    // Summons and forms are made from cards: each fighter card names attribute 0, which gives
    // the basic attack.
    Attribute& attribute = config.attributes.emplace_back();
    attribute.skillIds = {kBasic};
    attribute.skillLvs = {1};
    for (Card& card : config.cards) card.values = {0, 1};
  }

  static Skill MakeSkill(int id, TargetType target, SkillType type, int logic, std::vector<float> values) {
    Skill skill;
    skill.id = id;
    skill.costTime = kBasicCost;
    skill.targetType = I(target);
    skill.type = I(type);
    skill.logic = logic;
    skill.upValues.assign(values.size(), 0.0f);
    skill.values = std::move(values);
    skill.maxLv = 1;
    skill.vfx = 2;
    return skill;
  }

  // A fighter with Power and the given affixes on top of its MaxHP and SPD.
  std::shared_ptr<CharacterData> Fighter(int id, int power, std::vector<AffixValue> extra = {}) {
    auto data = BattleTest::Fighter(id);
    data->buffs.emplace_back(0, std::vector<float>{static_cast<float>(power), F(PropertyType::Power)});
    data->buffs.insert(data->buffs.end(), extra.begin(), extra.end());
    return data;
  }

  static AffixValue Chance(ChanceType type, float value) { return AffixValue(4, {value, F(type)}); }

  // A battle whose turn loop is held: nothing acts unless a test starts it.
  BattleManager* StartHeld(const std::vector<std::shared_ptr<CharacterData>>& fighters) {
    BattleManager* battle = Start(fighters);
    battle->StopAllRoutines();
    return battle;
  }

  // Runs the routine on actor until it ends (at most a minute of battle).
  void Run(ActorController* actor, wf::Routine routine) {
    const wf::RoutineHandle handle = actor->StartRoutine(std::move(routine));
    for (int frame = 0; frame < 3600 && handle.IsRunning(); ++frame) StepFrames(1);
    ASSERT_FALSE(handle.IsRunning());
  }

  static std::vector<ActorController*> Only(ActorController* actor) { return {actor}; }

  // The attack records as (attacker, target, type), guids in order of the fighters given.
  std::vector<std::string> Attacks(BattleManager* battle,
                                   const std::vector<std::shared_ptr<CharacterData>>& fighters) const {
    auto name = [&fighters](std::int64_t guid) {
      for (std::size_t i = 0; i < fighters.size(); ++i) {
        if (fighters[i]->guid == guid) return std::to_string(i);
      }
      return std::string("?");
    };
    std::vector<std::string> lines;
    for (const auto& hit : battle->statistics->attackDataList) {
      lines.push_back(name(hit->AttackerId) + ">" + name(hit->TargetId) + ":" + std::to_string(I(hit->type)));
    }
    return lines;
  }
};

}  // namespace battle_test
