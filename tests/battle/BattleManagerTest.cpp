/*
 * Runs whole battles on the stub board and checks how they end, who acts when, where the cards
 * stand and what teardown leaves for the next battle. A test starts a battle with Start, steps the
 * clock, then reads the Ending filled in by the callbacks, the defeated list of the board and the
 * toasts. Deaths are mostly forced with one huge hit instead of waiting for the fight. The battle
 * notices its end in its own steps, so tests let time pass between a kill and the checks on the
 * ending.
 */
#include "battle/BattleManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/CounterGuide.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

class BattleManagerTest : public BattleTest {
 protected:
  // Kills the combatant for good with one affix hit of its whole HP.
  void Kill(ActorController* actor) { actor->TakeDamageFromAffix(nullptr, 1000000, {1, 2}); }
};

TEST_F(BattleManagerTest, BothRowsEmptyIsADefeat) {
  BattleManager* battle = Start({});
  // With nobody on either side the missing players decide, so it is no victory although no enemy
  // stands. The outcome can be read before any time passes.
  EXPECT_EQ(battle->GetOutcome(), Outcome::Defeat);
  AdvanceSeconds(0.3f);
  const Ending& ending = EndingOf(battle);
  EXPECT_TRUE(ending.ended);
  EXPECT_EQ(ending.victories, 0);
  EXPECT_EQ(ending.steps, (std::vector<std::string>{"battle end", "end"}));
}

TEST_F(BattleManagerTest, AVictoryLateInTheBattleIsNoDrawAndEndsInOrder) {
  const auto knight = Fighter(kKnight);
  const auto wolf = Fighter(kWolf);
  BattleManager* battle = Start({knight, wolf});
  // Well past the time limit, so this checks that a side already wiped out is looked at before the
  // clock. Otherwise the battle would end as a draw with its toast.
  battle->battleTime = 250.0f;
  Kill(battle->GetActorByGuid(wolf->guid));
  AdvanceSeconds(0.3f);
  const Ending& ending = EndingOf(battle);
  ASSERT_TRUE(ending.ended);
  EXPECT_EQ(ending.victories, 1);
  EXPECT_EQ(ending.victoryDead, (std::vector<std::int64_t>{wolf->guid}));
  // The victory comes before the end triggers, which come before the dead leave the board.
  EXPECT_EQ(ending.steps, (std::vector<std::string>{"victory", "battle end", "death " + std::to_string(wolf->guid), "end"}));
  EXPECT_TRUE(Toasts().empty());
  // The board is told card ids, not guids.
  EXPECT_EQ(board.defeated, (std::vector<int>{kWolf}));
}

TEST_F(BattleManagerTest, BothSidesStandingAtTheTimeLimitDrawWithTheToast) {
  BattleManager* battle = Start({Fighter(kKnight), Fighter(kWolf)});
  // Set just short of the limit to skip the long wait. Reaching it does not end the battle on the
  // spot: after 0.1 s it still runs, and within another half second it has ended.
  battle->battleTime = 199.9f;
  AdvanceSeconds(0.1f);
  EXPECT_FALSE(EndingOf(battle).ended);
  AdvanceSeconds(0.5f);
  const Ending& ending = EndingOf(battle);
  EXPECT_TRUE(ending.ended);
  EXPECT_EQ(ending.victories, 0);
  // The first language pack is the active one, so the toast shows its text.
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"战斗超时，平局"}));
}

TEST_F(BattleManagerTest, EqualTimesKeepRegistrationOrderAndSpeedZeroComesLast) {
  const auto slowpoke = Fighter(kKnight, 100, 0);
  const auto a = Fighter(kArcher, 100, 10);
  const auto b = Fighter(kWolf, 100, 10);
  const auto fast = Fighter(kBoar, 100, 20);
  BattleManager* battle = Start({slowpoke, a, b, fast});
  const std::vector<ActorController*> order = battle->GetActorOrder();
  std::vector<std::int64_t> guids;
  for (ActorController* actor : order) guids.push_back(actor->charData->guid);
  // Units to fill a gauge of 100: fast 100 / 20 = 5, a and b 100 / 10 = 10 each, the slowpoke
  // never. The tie between a and b goes to a, registered first, while the slowpoke is last
  // although it was registered first of all.
  EXPECT_EQ(guids, (std::vector<std::int64_t>{fast->guid, a->guid, b->guid, slowpoke->guid}));
  // The scale turns the shortest wait into one second: 5 units x 0.2 = 1 s.
  EXPECT_FLOAT_EQ(battle->turnTimeScale(), 0.2f);

  // The fastest fills its gauge in 100 / 20 = 5 units, a second of waiting; the others advance
  // by their own speed at once, and speed 0 not at all.
  AdvanceSeconds(0.26f);
  EXPECT_EQ(battle->currActor, battle->GetActorByGuid(fast->guid));
  // Five units at speed 10 make 50, already there while the fastest is still waiting.
  EXPECT_FLOAT_EQ(battle->GetActorByGuid(a->guid)->distance(), 50.0f);
  AdvanceSeconds(10.0f);
  EXPECT_EQ(battle->GetActorByGuid(slowpoke->guid)->distance(), 0.0f);
  EXPECT_GT(battle->GetActorByGuid(fast->guid)->counter[I(CounterGuide::Rounds)],
            battle->GetActorByGuid(a->guid)->counter[I(CounterGuide::Rounds)]);
}

TEST_F(BattleManagerTest, WithoutAnySpeedTurnsStillComeAndTheDrawEndsTheBattle) {
  BattleManager* battle = Start({Fighter(kKnight, 100, 0), Fighter(kWolf, 100, 0)});
  AdvanceSeconds(2.0f);
  // No gauge can fill here, so there is no shortest wait to scale and the scale is 0. Turns must
  // then come from the fixed steps alone.
  EXPECT_EQ(battle->turnTimeScale(), 0.0f);
  ActorController* first = battle->allActors.front();
  // A step every 0.25 s and its basic attack (0.42 s), each a turn of the first in
  // registration order.
  EXPECT_GE(first->counter[I(CounterGuide::Rounds)], 3);
  // Added to the two seconds already played, this surely passes the limit; neither side can have
  // been waiting for a gauge.
  AdvanceSeconds(BattleManager::kDrawTime);
  EXPECT_TRUE(EndingOf(battle).ended);
  EXPECT_EQ(Toasts().size(), 1u);
}

TEST_F(BattleManagerTest, AFullRowRefusesFurtherCombatants) {
  // Room for three cards of 140 with 40 between them.
  board.area = {560.0f, 880.0f};
  std::vector<std::shared_ptr<CharacterData>> fighters;
  for (int i = 0; i < 5; ++i) fighters.push_back(Fighter(kKnight));
  const auto wolf = Fighter(kWolf);
  fighters.push_back(wolf);
  BattleManager* battle = Start(fighters);
  // Three cards need 3 x 140 + 2 x 40 = 500 of the 560; a fourth would need 680.
  EXPECT_EQ(battle->xLimit, 3);
  EXPECT_EQ(battle->players.size(), 3u);
  EXPECT_EQ(battle->InitialPlayersQuantity, 3);
  // The dictionary holds all six entrants, also the two knights that found no place, so its size
  // is not the number of combatants.
  EXPECT_EQ(battle->cardDic.size(), 6u);
  EXPECT_EQ(battle->GetActorByGuid(fighters[3]->guid), nullptr);
  // The limit also holds for combatants added later: callers of GenerateActor must expect null.
  EXPECT_EQ(battle->GenerateActor(Fighter(kArcher)), nullptr);

  Kill(battle->GetActorByGuid(wolf->guid));
  AdvanceSeconds(0.3f);
  EXPECT_TRUE(EndingOf(battle).ended);
  // The refused knights are neither reported dead nor hurt by the end of the battle.
  EXPECT_EQ(cardDeaths, (std::vector<std::int64_t>{wolf->guid}));
  EXPECT_EQ(fighters[4]->hpRate, 1.0f);
}

TEST_F(BattleManagerTest, SlotsSpreadOverTheWholeRow) {
  BattleManager* battle = Start({Fighter(kKnight), Fighter(kKnight), Fighter(kWolf)});
  // Ten slots of 140 with 40 between them and at the ends: 1840 wide.
  EXPECT_EQ(battle->xLimit, 10);
  const wf::Vec3 left = battle->ConvertRealPosition(-1, 2, 0);
  const wf::Vec3 right = battle->ConvertRealPosition(-1, 2, 1);
  const wf::Vec3 enemy = battle->ConvertRealPosition(1, 1, 0);
  // The row is cut into count + 1 parts and centred: for two cards 1840 / 3 - 920 is about -306.7,
  // and the second card mirrors it. A single card lands at 1840 / 2 - 920 = 0.
  EXPECT_FLOAT_EQ(left.x, 1840.0f / 3.0f - 920.0f);
  EXPECT_FLOAT_EQ(right.x, -left.x);
  EXPECT_FLOAT_EQ(enemy.x, 0.0f);
  // Half a card height of 182 plus 60 gives 151, up for side 1 and down for side -1.
  EXPECT_FLOAT_EQ(enemy.y, 182.0f * 0.5f + 60.0f);
  EXPECT_FLOAT_EQ(left.y, -enemy.y);
  AdvanceSeconds(0.3f);
  EXPECT_FLOAT_EQ(battle->GetActorByGuid(battle->players[1]->charData->guid)->GetTransform()->GetLocalPosition().x,
                  right.x);
}

TEST_F(BattleManagerTest, TwoBattlesEndingInTurnLeaveTheSecondsDeadReported) {
  const auto knight = Fighter(kKnight);
  const auto wolf = Fighter(kWolf);
  const auto archer = Fighter(kArcher);
  const auto boar = Fighter(kBoar);
  BattleManager* first = Start({knight, wolf});
  BattleManager* second = Start({archer, boar});
  Kill(first->GetActorByGuid(wolf->guid));
  AdvanceSeconds(0.3f);
  // Checked before the second battle ends, because each report replaces the previous one.
  EXPECT_EQ(board.defeated, (std::vector<int>{kWolf}));
  EXPECT_EQ(EndingOf(first).victoryDead, (std::vector<std::int64_t>{wolf->guid}));
  Kill(second->GetActorByGuid(archer->guid));
  AdvanceSeconds(0.3f);
  // Holds the second battle's dead alone. A fallen player is listed as well, even though this end
  // is a defeat.
  EXPECT_EQ(board.defeated, (std::vector<int>{kArcher}));
  EXPECT_EQ(EndingOf(second).victories, 0);
  EXPECT_EQ(cardDeaths, (std::vector<std::int64_t>{wolf->guid, archer->guid}));
}

TEST_F(BattleManagerTest, ACharacterDeadInOneBattleTakesNoPartInAnother) {
  const auto knight = Fighter(kKnight);
  const auto archer = Fighter(kArcher);
  BattleManager* first = Start({knight, Fighter(kWolf)});
  // Both battles share the knight's CharacterData, so its death in one concerns the other.
  BattleManager* second = Start({knight, archer, Fighter(kBoar)});
  Kill(first->GetActorByGuid(knight->guid));
  // Gone from the second battle at once, before any frame is stepped.
  EXPECT_EQ(second->GetActorByGuid(knight->guid), nullptr);
  EXPECT_EQ(second->players.size(), 1u);
  AdvanceSeconds(0.3f);
  // Read before the third battle starts: that one can take the pooled node of the first, and
  // endings are kept by battle pointer.
  EXPECT_TRUE(EndingOf(first).ended);
  EXPECT_FALSE(EndingOf(second).ended);
  // Leaving this way is not a death of this battle, so it must not appear among its dead.
  EXPECT_TRUE(second->deathChars.empty());
  // A new battle does not take the dead character either.
  BattleManager* third = Start({knight, Fighter(kWolf)});
  EXPECT_TRUE(third->players.empty());
  AdvanceSeconds(0.3f);
  EXPECT_TRUE(EndingOf(third).ended);
  // One report in all, though the knight was entered in three battles.
  EXPECT_EQ(cardDeaths, (std::vector<std::int64_t>{knight->guid}));
}

TEST_F(BattleManagerTest, TheActingCombatantKilledDuringItsWaitLeavesOneChainOfSteps) {
  const auto knight = Fighter(kKnight, 100, 10);
  const auto archer = Fighter(kArcher, 100, 5);
  const auto boar = Fighter(kBoar, 100, 5);
  BattleManager* battle = Start({knight, archer, boar});
  std::vector<std::int64_t> turns;
  battle->WhenActorTurnEnd.Subscribe([&turns](ActorController* actor) { turns.push_back(actor->charData->guid); });
  AdvanceSeconds(0.3f);
  ASSERT_EQ(battle->currActor, battle->GetActorByGuid(knight->guid));
  // Killed while its gauge fills: its death starts the next step, and the step it was
  // waiting in never resumes.
  Kill(battle->currActor);
  // Stops after five turns, or after 20 s if turns stop coming.
  for (int frame = 0; frame < 60 * 20 && turns.size() < 5; ++frame) StepFrames(1);
  // Equal speeds alternate in registration order. A second chain of steps would show up here as
  // repeated or misplaced turns, and the killed knight must not end one.
  EXPECT_EQ(turns, (std::vector<std::int64_t>{archer->guid, boar->guid, archer->guid, boar->guid, archer->guid}));
}

TEST_F(BattleManagerTest, TeardownReturnsEveryCombatantAndTheNode) {
  BattleManager* battle = Start({Fighter(kKnight), Fighter(kArcher), Fighter(kWolf)});
  AdvanceSeconds(1.0f);
  // Called directly, so the end callback that removes the battle from board.battles does not run;
  // the list is cleared by hand before the next Start.
  battle->Recover();
  EXPECT_TRUE(battle->allActors.empty());
  EXPECT_TRUE(battle->actorDic.empty());
  EXPECT_EQ(battle->currActor, nullptr);
  EXPECT_EQ(ui->actorPool.Size(), 3);
  EXPECT_EQ(board.nodes.Size(), 1);
  EXPECT_EQ(battle->statistics->actionCount, 0);
  EXPECT_EQ(battle->WhenActorTurnEnd.Count(), 0u);
  // The pooled node runs the next battle from a clean state.
  board.battles.clear();
  BattleManager* again = Start({Fighter(kKnight), Fighter(kWolf)});
  EXPECT_EQ(again, battle);
  EXPECT_EQ(again->allActors.size(), 2u);
  // Three combatants went back to the pool and the new battle took two of them.
  EXPECT_EQ(ui->actorPool.Size(), 1);
}

TEST_F(BattleManagerTest, AHiddenBattleKeepsRunning) {
  const auto wolf = Fighter(kWolf);
  BattleManager* battle = Start({Fighter(kKnight), wolf});
  battle->HideBattle();
  AdvanceSeconds(0.5f);
  EXPECT_TRUE(battle->isHide);
  EXPECT_TRUE(battle->allActors.front()->isHide);
  // Hiding moves the battle up by the height of the card area.
  EXPECT_FLOAT_EQ(battle->GetTransform()->GetLocalPosition().y, board.area.y);
  // The end test comes after the knight's turn ends, 1.25 s in.
  Kill(battle->GetActorByGuid(wolf->guid));
  AdvanceSeconds(1.2f);
  EXPECT_EQ(EndingOf(battle).victories, 1);
}

TEST_F(BattleManagerTest, ABossBattleShowsItsBannerAcrossThePanel) {
  BattleManager* battle = Start({Fighter(kKnight), Fighter(kWolf)}, 1);
  EXPECT_TRUE(battle->Image_Boss->IsActiveSelf());
  EXPECT_LT(battle->Image_Boss->GetTransform()->GetLocalPosition().x, -900.0f);
  // The banner starts beyond the left edge, stands in the middle one second in and is gone by 2.2
  // s.
  AdvanceSeconds(1.0f);
  EXPECT_FLOAT_EQ(battle->Image_Boss->GetTransform()->GetLocalPosition().x, 0.0f);
  AdvanceSeconds(1.2f);
  EXPECT_FALSE(battle->Image_Boss->IsActiveSelf());
}

}  // namespace
}  // namespace battle_test
