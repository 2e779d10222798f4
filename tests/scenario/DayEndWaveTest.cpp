// Plays a day's end on the shipped content: the clock runs out, the day's boss wave comes over
// the board and is fought, its loot lands, and the run saved afterwards keeps what the fight
// left of the hero's health. The battle panel is drawn in both languages, over the board and
// slid away (pictures in WF_SCREENSHOT_DIR when set, else in the test's data folder).
#include <cstdlib>
#include <filesystem>
#include <map>

#include "battle/ActorController.h"
#include "battle/BattleManager.h"
#include "core/GameLevel.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

class DayEndWaveTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    UseShippedContent();
  }

  std::filesystem::path Shot(const std::string& name) const {
    const char* folder = std::getenv("WF_SCREENSHOT_DIR");
    return (folder != nullptr && *folder ? std::filesystem::path(folder) : DataFolder()) / name;
  }

  // Opens a new run and lets its first day run out.
  BattleManager* EndTheDay() {
    OpenBoard();
    StepFrames(5);
    hero = FindRoot(kHero);
    if (hero == nullptr) return nullptr;
    board->SetGameTime(static_cast<float>(board->oneDayLength) - 0.05f);
    board->SetIsPaused(false);
    StepFrames(10);
    return board->battles.GetBattle(hero);
  }

  int OnBoard(int id) const {
    return static_cast<int>(board->FindCardByFunc([id](const CardData& data) { return data.id == id; }).size());
  }

  CardBase* hero = nullptr;
};

TEST_F(DayEndWaveTest, TheWaveIsFoughtItsLootLandsAndTheRunKeepsTheHerosWounds) {
  BattleManager* battle = EndTheDay();
  ASSERT_NE(battle, nullptr) << "the day's end sends the boss wave against the hero";
  const GameLevel& day0 = root->configManager->gameLevels.at(0);
  ASSERT_EQ(battle->enemys.size(), static_cast<std::size_t>(day0.bossAmount));
  EXPECT_EQ(board->GetDay(), 1);
  EXPECT_TRUE(board->IsPaused());
  const std::vector<int> loot = day0.bossLoot;
  std::map<int, int> before;
  for (int id : loot) before[id] = OnBoard(id);

  // The blows of the fight: the boss wounds the hero, and the hero's side brings the boss down.
  ActorController* heroActor = board->GetActorByGuid(hero->cData->guid);
  ASSERT_NE(heroActor, nullptr);
  ActorController* boss = battle->enemys.front();
  AdvanceSeconds(1.0f);
  const int full = heroActor->GetHP();
  heroActor->TakeDamageFromAffix(boss, full / 2, {1, 2});
  const float wounded = hero->GetCharacterData()->hpRate;
  EXPECT_LT(wounded, 1.0f);
  EXPECT_GT(wounded, 0.0f);
  for (ActorController* enemy : std::vector<ActorController*>(battle->enemys)) {
    enemy->TakeDamageFromAffix(heroActor, enemy->GetHP() * 10, {1, 2});
  }
  AdvanceSeconds(1.5f);
  StepFrames(30);

  EXPECT_TRUE(board->battles.btDic.empty());
  EXPECT_FALSE(board->IsPaused()) << "the day goes on";
  std::map<int, int> landed;
  for (int id : loot) ++landed[id];
  for (const auto& [id, count] : landed) EXPECT_EQ(OnBoard(id), before[id] + count) << "loot card " << id;
  EXPECT_EQ(OnBoard(day0.bosses.front()), 0) << "the fallen boss leaves the board";

  board->SaveGameData();
  const wf::Json run = SavedRun();
  ASSERT_FALSE(run["charDatas"].empty());
  EXPECT_EQ(run["charDatas"][0]["guid"].get<std::int64_t>(), hero->cData->guid);
  EXPECT_FLOAT_EQ(run["charDatas"][0]["hpRate"].get<float>(), wounded);
  EXPECT_EQ(run["day"].get<int>(), 1);
}

class BattlePanelShots : public DayEndWaveTest, public ::testing::WithParamInterface<int> {};

TEST_P(BattlePanelShots, OverTheBoardAndSlidAway) {
  root->languageManager->languageId = GetParam();
  BattleManager* battle = EndTheDay();
  ASSERT_NE(battle, nullptr);
  AdvanceSeconds(1.2f);
  UseOffscreenRenderer();
  StepFrames(1);
  const std::string language = GetParam() == 0 ? "zh" : "en";
  ASSERT_TRUE(SaveScreenshot(Shot("battle-" + language + ".png")));
  // Inside the panel, clear of its cards, and on the bare board once the panel has gone.
  const wf::Vec2 spot = wf::Renderer::DesignToFrame({-700.0f, -200.0f});
  const auto pixel = [spot] {
    return wf::Renderer::Instance().CaptureFrame()->GetPixel(static_cast<int>(spot.x), static_cast<int>(spot.y));
  };
  const wf::Color panel = pixel();

  // The tab on the panel's edge slides it away, and brings it back from the top of the screen.
  const wf::GameObject* tab = battle->GetGameObject()->FindDescendant("Slide");
  ASSERT_NE(tab, nullptr);
  Click(tab->GetTransform()->GetPosition().XY());
  AdvanceSeconds(1.0f);
  EXPECT_TRUE(battle->isHide);
  ASSERT_TRUE(SaveScreenshot(Shot("battle-away-" + language + ".png")));
  EXPECT_NE(pixel(), panel)
      << "the board shows where the panel was";
  Click(tab->GetTransform()->GetPosition().XY());
  AdvanceSeconds(0.5f);
  EXPECT_FALSE(battle->isHide);
  EXPECT_EQ(pixel(), panel);
}

INSTANTIATE_TEST_SUITE_P(Languages, BattlePanelShots, ::testing::Values(0, 1));

}  // namespace
}  // namespace board_test
