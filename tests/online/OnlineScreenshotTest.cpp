/*
 * Opens the online views against the real server and saves pictures of them, in both languages. A
 * test prepares the state, opens its view, lets it settle and then calls Shoot, which turns
 * drawing on for the picture. The check on the image is coarse: the file must be written and
 * enough samples must differ from the corner, so a wrong layout is found by looking at the files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "board/CardBase.h"
#include "board/MainGame.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "online/AD_Button.h"
#include "online/RankBoard.h"
#include "online/RewardCode.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Settings.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "presentation/UIManager.h"
#include "tests/online/OnlineFixture.h"

namespace wf::test {
namespace {

// Played without drawing and drawn once settled: offscreen frames are slow in sanitizer builds.
class OnlineScreenshotTest : public OnlineFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    StartWithServer();
    Prefs::SetString("gamerID", "3f9c2a71b8e04d55a6c1e2f0b7d94e11");
    root->languageManager->SetLanguageId(GetParam());
    GameManager::instance->uIManager->ClearPopUpwindow();
    StepFrames(2);
  }

  void Shoot(const std::string& name) {
    UseOffscreenRenderer();
    StepFrames(1);
    const std::string language = GetParam() == 0 ? "zh" : "en";
    // The language is part of the name so that the two runs do not overwrite each other, as with
    // wf_rankboard_zh.png and wf_rankboard_en.png.
    ASSERT_TRUE(SaveScreenshot(std::filesystem::temp_directory_path() / ("wf_" + name + "_" + language + ".png")));
    EXPECT_GT(SamplesUnlikeTheCorner(), 20) << name << " looks blank";
  }
};

TEST_P(OnlineScreenshotTest, Leaderboard) {
  const char* names[] = {"龙骑士阿尔文", "Mira", "北境旅人", "Quill & Ink", "小狐狸", "Tomas the Bold",
                         "星落", "Wren", "铁匠老王", "Ysolde", "雾隐", "Juniper"};
  // Scores fall by 3, 4, 5 and 6 in turn, giving 64, 61, 57, 52, 46 and so on down to 16, with no
  // ties. The player's own id gets the fourth, 52.
  int score = 64;
  for (int i = 0; i < 12; ++i) {
    const std::string id = i == 3 ? "3f9c2a71b8e04d55a6c1e2f0b7d94e11" : "p" + std::to_string(i);
    database->UpsertScore(id, score, names[i], 117, i);
    score -= 3 + i % 4;
  }
  auto* board = dynamic_cast<RankBoard*>(ui->CreatePopupView(View::RankBoard));
  ASSERT_NE(board, nullptr);
  // The rows come over the network, so the wait is for their number and not for a fixed count of
  // frames.
  ASSERT_TRUE(StepUntil([&] { return board->content->GetChildCount() == 12; }));
  StepFrames(3);
  Shoot("rankboard");
}

TEST_P(OnlineScreenshotTest, RewardCode) {
  auto* view = dynamic_cast<RewardCode*>(ui->CreatePopupView(View::RewardCode));
  ASSERT_NE(view, nullptr);
  StepFrames(3);
  Shoot("rewardcode_empty");
  view->inputField->SetText("WRENFOLD-SPRING");
  // The mask is switched on directly instead of sending the code, so the picture does not depend
  // on how fast the server answers.
  view->mask->SetActive(true);
  StepFrames(2);
  Shoot("rewardcode_waiting");
}

TEST_P(OnlineScreenshotTest, MenuAdvert) {
  ui->CreatePopupView(View::GameMenu);
  AdvanceSeconds(1.5f);
  Shoot("menu_advert");
}

// After a won run the menu's icon row offers the leaderboard too.
TEST_P(OnlineScreenshotTest, MenuWithLeaderboard) {
  root->playerData.UnlockAchievement(0);
  ui->CreatePopupView(View::GameMenu);
  AdvanceSeconds(1.5f);
  Shoot("menu_rank");
}

TEST_P(OnlineScreenshotTest, RewardedVideo) {
  // Long enough that the picture taken 2.2 seconds in still shows the advert playing.
  setenv(Settings::EnvironmentName(Settings::kAdSeconds).c_str(), "15", 1);
  ui->CreatePopupView(View::GameMenu);
  AdvanceSeconds(1.5f);
  auto* advert = ui->FindOpenView(View::GameMenu)->GetGameObject()->FindChild("AdGems")->GetComponent<AD_Button>();
  advert->WatchAD_GameMenu();
  AdvanceSeconds(2.2f);
  Shoot("rewarded_video");
  // The environment belongs to the process, so a value left here would reach later tests.
  unsetenv(Settings::EnvironmentName(Settings::kAdSeconds).c_str());
}

// The board's quest line with its claim link shown: the first quest met by dragging the run's
// own cards.
TEST_P(OnlineScreenshotTest, QuestLine) {
  ui->CreatePopupView(View::MainGame, {std::vector<int>{}});
  MainGame* board = MainGame::Instance;
  ASSERT_NE(board, nullptr);
  const Quest& first = root->configManager->quests.at(0);
  // A missing card gives the point (0, 0) instead of a null access; the check on the claim link
  // then has to catch the missed drag.
  const auto at = [board](int id) {
    const std::vector<CardBase*> found = board->FindCardByFunc([id](const CardData& d) { return d.id == id; });
    return found.empty() ? Vec2{} : EventSystem::LocalToDesign(*found.front()->GetGameObject(), {0.0f, 0.0f});
  };
  Drag(at(first.values.at(0)), at(first.values.at(1)));
  AdvanceSeconds(1.0f);
  ASSERT_NE(board->GetGameObject()->FindChild("Quest/Finish")->GetComponent<Text>()->GetText(), "");
  Shoot("questline");
}

INSTANTIATE_TEST_SUITE_P(Languages, OnlineScreenshotTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Chinese" : "English"; });

}  // namespace
}  // namespace wf::test
