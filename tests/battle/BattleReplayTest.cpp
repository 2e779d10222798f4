/*
 * Plays whole battles from a fixed seed, writes their combat records as text and compares the
 * texts, so a change in a recorded amount or in the order of records shows up. Replay seeds the
 * generator, starts the battle, takes the log when the battle ends and steps until then. One test
 * replays a seed twice; the other sets a battle that shows nothing against one with effects and
 * numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BuffGuide.h"
#include "platform/services/Random.h"
#include "presentation/EffectManager.h"
#include "presentation/VFXType.h"
#include "tests/battle/ActionFixture.h"

namespace battle_test {
namespace {

class BattleReplayTest : public ActionTest {
 protected:
  // Fighters of every sequence, with every chance that draws: spread, critical hits, dodge,
  // retaliation, combo, lucky summons and taking action again.
  std::vector<std::shared_ptr<CharacterData>> Fighters() {
    // Built anew on each call, because a battle wears its characters down. The guids then differ
    // from one replay to the next.
    const std::vector<AffixValue> chancy = {
        Chance(ChanceType::DmgFluctuation, 0.2f), Chance(ChanceType::Crit, 0.3f),
        Chance(ChanceType::healCrit, 0.3f),       Chance(ChanceType::CriticalStrikeDamage, 1.5f),
        Chance(ChanceType::Dodge, 0.1f),          Chance(ChanceType::Retaliate, 0.3f),
        Chance(ChanceType::Combo, 0.2f),          Chance(ChanceType::LuckySummon, 0.5f),
        Chance(ChanceType::TakeActionAgain, 0.1f)};
    auto knight = Fighter(kKnight, 6, chancy);
    knight->skillDatas = {SkillData(kTripleStrike, 1), SkillData(kMend, 1), SkillData(kTaunt, 1)};
    auto archer = Fighter(kArcher, 5, chancy);
    archer->skillDatas = {SkillData(kCallWolf, 1), SkillData(kPoisonCloud, 1), SkillData(kShieldSelf, 1)};
    auto wolf = Fighter(kWolf, 7, chancy);
    wolf->skillDatas = {SkillData(kBasic, 1), SkillData(kTripleStrike, 1)};
    auto boar = Fighter(kBoar, 6, chancy);
    boar->skillDatas = {SkillData(kBecomeBoar, 1), SkillData(kBasic, 1), SkillData(kPoisonCloud, 1)};
    return {knight, archer, wolf, boar};
  }

  // The whole combat log of one battle from this seed, with guids and action ids named by
  // first appearance (guids carry the wall clock).
  std::string Replay(unsigned seed) {
    // Seeded before the battle is built, so draws made by an earlier replay or while effects load
    // have no influence.
    wf::Random::Seed(seed);
    BattleManager* battle = Start(Fighters());
    std::string log;
    // The log has to be taken at this event: the end callback that follows calls Recover, which
    // clears the statistics.
    battle->WhenBattleEnd.Subscribe([&log, battle] { log = Dump(*battle->statistics); });
    // 210 s of frames, a little more than the time limit for a draw, so even a battle nobody wins
    // ends inside the loop.
    for (int frame = 0; frame < 60 * 210 && !EndingOf(battle).ended; ++frame) StepFrames(1);
    EXPECT_TRUE(EndingOf(battle).ended);
    return log;
  }

  static std::string Dump(const CombatStatistics& s) {
    std::map<std::int64_t, int> names;
    auto name = [&names](std::int64_t guid) {
      // The size is read before the insert, so the first guid becomes 0, the next new one 1, and a
      // known guid keeps its number.
      return names.try_emplace(guid, static_cast<int>(names.size())).first->second;
    };
    std::ostringstream out;
    for (const auto& a : s.attackDataList) {
      // Names are given from left to right: in the first record the action is 0, the attacker 1
      // and the target 2, if all differ. The asked and the real damage are both written, so a
      // difference in either shows.
      out << "atk " << name(a->Guid) << ' ' << name(a->AttackerId) << '>' << name(a->TargetId) << ' ' << a->Damage
          << '/' << a->RealDmg << (a->IsCritical ? " crit" : "") << " type " << I(a->type) << '\n';
    }
    for (const auto& h : s.healDataList) {
      out << "heal " << name(h->Guid) << ' ' << name(h->HealerId) << '>' << name(h->TargetId) << ' ' << h->HealAmount
          << '/' << h->RealHealAmount << (h->IsCritical ? " crit" : "") << '\n';
    }
    for (const auto& b : s.buffDataList) {
      out << "buff " << name(b->Guid) << ' ' << name(b->CasterId) << '>' << name(b->TargetId) << ' ' << b->BuffId
          << " x" << b->RealCount << '\n';
    }
    for (const auto& m : s.summonDataList) {
      out << "summon " << name(m->CasterId) << ' ' << m->SummonId << (m->IsLucky ? " lucky" : "") << '\n';
    }
    for (const auto& o : s.otherDataList) out << "other " << name(o->CasterId) << ' ' << o->actionId << '\n';
    return out.str();
  }
};

TEST_F(BattleReplayTest, TheSameSeedGivesTheSameBattle) {
  const std::string first = Replay(20261231);
  const std::string second = Replay(20261231);
  // Two empty or very short logs would also be equal, so a minimum length is required first.
  EXPECT_GT(std::count(first.begin(), first.end(), '\n'), 20);
  EXPECT_EQ(first, second);
}

// Effects and numbers draw from generators of their own: a battle shown with every kind of
// effect and label runs exactly as one that shows none.
TEST_F(BattleReplayTest, ShowingEffectsAndNumbersChangesNothing) {
  ASSERT_TRUE(UseShippedCatalog());
  const std::pair<SkillId, VFXType> looks[] = {
      {kBasic, VFXType::Bullet},        {kTripleStrike, VFXType::Slash}, {kMend, VFXType::Line},
      {kPoisonCloud, VFXType::AddBuff}, {kTaunt, VFXType::Angry},        {kCallWolf, VFXType::BallLightning},
      {kShieldSelf, VFXType::Smash},    {kBecomeBoar, VFXType::Resurrection}};
  // Set before both replays, so the configuration is the same and only the means to show things
  // differ.
  for (const auto& [skill, vfx] : looks) Config().skills[static_cast<std::size_t>(skill)].vfx = I(vfx);

  // No effect layer, and no label template to show numbers with.
  const std::string labels = ui->labelPfb;
  ui->labelPfb = "UI/NoLabel";
  const std::string plain = Replay(20261231);
  ui->labelPfb = labels;

  EffectManager* effects = EffectManager::CreateInScene(*ui, false);
  effects->Init();
  for (int i = 0; i < 5 && effects->vfxPfbDic.size() < static_cast<std::size_t>(kVFXTypeCount); ++i) StepFrames(1);
  ASSERT_EQ(effects->vfxPfbDic.size(), static_cast<std::size_t>(kVFXTypeCount));
  // Runs with the label template restored and the effect layer loaded. If showing either took a
  // number from the battle's generator, later draws would shift and the logs would part.
  const std::string shown = Replay(20261231);
  EXPECT_EQ(plain, shown);
}

}  // namespace
}  // namespace battle_test
