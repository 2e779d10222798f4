// Plays the board as a player would: a new run, a sword dragged onto the hero, the clock
// paused and sped up with its buttons, and the run saved by leaving the board.
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

using BoardScenarioTest = BoardTest;

TEST_F(BoardScenarioTest, ANewRunASwordOnTheHeroAndTheSavedRun) {
  OpenBoard({std::vector<int>{2}});
  StepFrames(5);
  CardBase* hero = FindRoot(kHero);
  CardBase* sword = FindRoot(kStarter);
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(sword, nullptr);
  const std::int64_t heroGuid = hero->cData->guid;
  const std::int64_t swordGuid = sword->cData->guid;

  // The sword travels to the hero and is let go over it.
  const wf::Vec2 from = Design(sword);
  const wf::Vec2 to = Design(hero) + wf::Vec2(15, -25);
  Press(from);
  StepFrames(1);
  for (int i = 1; i <= 8; ++i) {
    MoveTo(wf::Vec2::Lerp(from, to, static_cast<float>(i) / 8.0f));
    StepFrames(1);
  }
  StepFrames(30);
  Release(to);
  StepFrames(30);

  EXPECT_EQ(hero->GetChildCard(), sword);
  EXPECT_EQ(sword->GetFatCard(), hero);
  EXPECT_NEAR(sword->LocalPosition().y, hero->LocalPosition().y - board->cardScale * BoardTemplates::kTitleBarHeight,
              0.5f);
  EXPECT_EQ(board->allCards.size(), 3u);

  // Pause, then three presses of the speed button.
  Click({270.0f, 492.0f});
  EXPECT_TRUE(board->IsPaused());
  const float paused = board->GetGameTime();
  StepFrames(10);
  EXPECT_FLOAT_EQ(board->GetGameTime(), paused);
  Click({270.0f, 492.0f});
  EXPECT_FALSE(board->IsPaused());
  for (int i = 0; i < 3; ++i) Click({356.0f, 492.0f});
  EXPECT_EQ(board->timescaleTx->GetText(), "x1");

  // Leaving saves the run.
  Click({880.0f, 492.0f});
  EXPECT_FALSE(board->GetGameObject()->IsActiveSelf());
  const wf::Json run = SavedRun();
  ASSERT_EQ(run["charDatas"].size(), 1u);
  EXPECT_EQ(run["charDatas"][0]["guid"].get<std::int64_t>(), heroGuid);
  EXPECT_EQ(run["charDatas"][0]["fatherGuid"].get<std::int64_t>(), -1);
  EXPECT_EQ(run["charDatas"][0]["passiveSkills"], (wf::Json{2}));
  ASSERT_EQ(run["cardDatas"].size(), 2u);
  EXPECT_EQ(run["cardDatas"][0]["guid"].get<std::int64_t>(), swordGuid);
  EXPECT_EQ(run["cardDatas"][0]["fatherGuid"].get<std::int64_t>(), heroGuid);
  EXPECT_EQ(run["cardDatas"][1]["id"].get<int>(), kField);
  EXPECT_EQ(run["businessDatas"].size(), 1u);
  EXPECT_GT(run["time"].get<float>(), 0.0f);

  // The run opens again as it was left.
  OpenBoard();
  CardBase* back = FindRoot(kHero);
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back->GetChildCard(), nullptr);
  EXPECT_EQ(back->GetChildCard()->cData->guid, swordGuid);
}

}  // namespace
}  // namespace board_test
