/*
 * Fills a combat log with attacks, heals and buffs by hand and checks the totals, latest-record
 * searches and streaks it computes from them. The record calls return shared records that stay
 * tied to the log, so a test can fill in RealDmg or RealHealAmount afterwards and the totals
 * follow.
 */
#include "battle/CombatStatistics.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/BuffGuide.h"
#include "platform/scene/GameObject.h"
#include "tests/support/HeadlessTest.h"

namespace {

class CombatStatisticsTest : public wf::test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    log = wf::GameObject::Create("BattleNode")->AddComponent<CombatStatistics>();
  }

  std::shared_ptr<CombatStatistics::AttackData> Attack(std::int64_t from, std::int64_t to, int damage = 10,
                                                       AtkType type = AtkType::Normal) {
    return log->RecordAttack(from, to, damage, false, {0, 2}, type, 1, 0);
  }

  CombatStatistics* log = nullptr;
};

TEST_F(CombatStatisticsTest, ActionIdsRunAcrossEveryKindAndRestartAfterClear) {
  const auto a = Attack(1, 2);
  const auto h = log->RecordHeal(1, 2, 5, 9, false, 0, false);
  const auto b = log->RecordBuff(1, 2, 3, 1, 9, 0);
  const auto c = Attack(2, 1);
  EXPECT_EQ((std::vector<int>{a->actionId, h->actionId, b->actionId, c->actionId}), (std::vector<int>{1, 2, 3, 4}));
  log->Clear();
  EXPECT_EQ(log->actionCount, 0);
  EXPECT_EQ(log->CalculateTotalDamageDealt(1), 0.0f);
  EXPECT_EQ(log->GetLastATKData([](const auto&) { return true; }), nullptr);
  EXPECT_FALSE(log->CheckConsecutiveHits(2, 1));
  // A record held past the clearing stays readable.
  EXPECT_EQ(a->Damage, 10);
  EXPECT_EQ(log->RecordOtherData(1, {3.0f})->actionId, 1);
}

// A streak counts only if the newest records, as many as asked for, all agree. Attackers 5, 5, 6
// fail for 3, while 5, 5, 6, 5, 5, 5 pass because the 6 lies further back; too few records fail.
TEST_F(CombatStatisticsTest, ConsecutiveHitsLookAtTheLatestRecordsOnly) {
  struct Case {
    std::vector<std::int64_t> attackers;
    int count;
    bool expected;
  };
  const std::vector<Case> cases{
      {{5, 5, 6}, 3, false}, {{5, 5, 6, 5, 5, 5}, 3, true}, {{5, 5, 6, 5, 5, 5, 5}, 3, true},
      {{5, 5}, 3, false},    {{6}, 1, true},                {{}, 1, false},
  };
  for (const Case& c : cases) {
    log->Clear();
    for (std::int64_t attacker : c.attackers) Attack(attacker, 9);
    EXPECT_EQ(log->CheckConsecutiveHits(9, c.count), c.expected) << c.attackers.size() << " hits";
  }
  log->Clear();
  // The last three targets are 4, but a streak of four would reach back to target 3.
  for (std::int64_t target : {3, 4, 4, 4}) Attack(9, target);
  EXPECT_TRUE(log->CheckConsecutiveDealt(9, 3));
  EXPECT_FALSE(log->CheckConsecutiveDealt(9, 4));
}

TEST_F(CombatStatisticsTest, EveryRecordCountsAndADodgedHitTakesNothing) {
  const auto dodged = Attack(1, 2, 30);
  const auto landed = Attack(1, 2, 20);
  landed->RealDmg = 15;
  Attack(3, 2, 4, AtkType::Affix)->RealDmg = 4;
  // Damage dealt adds the recorded Damage, 30 + 20, dodged hit included. Damage taken adds
  // RealDmg, 0 + 15 + 4.
  EXPECT_EQ(log->CalculateTotalDamageDealt(1), 50.0f);
  EXPECT_EQ(log->CalculateTotalDamageTaken(2), 19.0f);
  EXPECT_EQ(log->CalculateTotalATKTakenCount(2), 3);
  const auto notAffix = [](const CombatStatistics::AttackData& d) { return d.TargetId == 2 && d.type != AtkType::Affix; };
  // The affix hit is newer, so the search must pass over it to reach the landed one.
  EXPECT_EQ(log->GetLastATKData(notAffix), landed);
  log->RecordHeal(1, 2, 8, 1, true, 0, true)->RealHealAmount = 3;
  // Healing totals use the recorded 8, not the 3 that took effect.
  EXPECT_EQ(log->CalculateTotalHealingReceived(2), 8.0f);
  EXPECT_EQ(log->CalculateTotalHealingDone(1), 8.0f);
  log->RecordBuff(4, 2, static_cast<int>(BuffGuide::Poison), 2, 1, 0);
  log->RecordBuff(4, 2, static_cast<int>(BuffGuide::Shield), 2, 1, 0);
  EXPECT_EQ(log->GetLastPoisonReceived(2)->BuffId, static_cast<int>(BuffGuide::Poison));
  // Two records count as 2, whatever their amounts.
  EXPECT_EQ(log->CalculateBuffAppliedCount(4), 2);
}

}  // namespace
