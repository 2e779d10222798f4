#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "board/SceneManager.h"
#include "core/GameScene.h"
#include "platform/render/Material.h"
#include "platform/ui/Animator.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

class SceneManagerTest : public BoardTest {
 protected:
  // A scene of these kinds: (objId, spawnCount, still picture).
  void UseScene(const std::vector<SpawnableObject>& kinds) {
    GameScene scene;
    scene.id = 0;
    scene.color = "#3E5B3A";
    for (const SpawnableObject& kind : kinds) {
      scene.objIds.push_back(kind.objId);
      scene.spawnCounts.push_back(kind.spawnCount);
      scene.staticImgs.push_back(kind.staticImg);
    }
    root->configManager->gameScenes = {scene};
  }

  SceneManager* Scene() const { return board->scene; }
  std::vector<wf::GameObject*> Decorations() const { return Scene()->GetGameObject()->GetChildren(); }

  // Every two decorations at least the least distance apart, and all within the screen.
  void ExpectSpaced() const {
    const std::vector<wf::Vec3>& spots = Scene()->spawnedPositions;
    for (std::size_t i = 0; i < spots.size(); ++i) {
      EXPECT_LE(std::abs(spots[i].x), 960.0f);
      EXPECT_LE(std::abs(spots[i].y), 540.0f);
      for (std::size_t j = i + 1; j < spots.size(); ++j) {
        EXPECT_GE(wf::Vec3::Distance(spots[i], spots[j]), Scene()->minimumDistance) << i << " and " << j;
      }
    }
  }

  int Warnings() const {
    int count = 0;
    for (const std::string& line : LogLines()) {
      if (line.find("找到合适的生成位置，已达到最大尝试次数") != std::string::npos) ++count;
    }
    return count;
  }
};

TEST_F(SceneManagerTest, EachRunIsDressedAnewWithSpacedPooledDecorations) {
  UseScene({{2, 5, true}, {3, 0, false}, {4, 3, false}});
  OpenBoard();
  ASSERT_NE(Scene(), nullptr);
  EXPECT_EQ(Decorations().size(), 8u);
  EXPECT_EQ(Scene()->spawnedPositions.size(), 8u);
  ExpectSpaced();
  int still = 0;
  for (wf::GameObject* decoration : Decorations()) {
    const float scale = decoration->GetTransform()->GetLocalScale().x;
    EXPECT_GE(scale, 0.9f);
    EXPECT_LE(scale, 1.1f);
    if (!decoration->GetComponent<wf::Animator>()->IsEnabled()) ++still;
  }
  EXPECT_EQ(still, 5);
  EXPECT_EQ(Warnings(), 0);
  StepFrames(2);
  EXPECT_EQ(Decorations().front()->GetComponent<wf::Image>()->sprite != nullptr, true) << "the picture arrived";

  // Opening again forgets the first spots and reuses the same decorations.
  const std::vector<wf::GameObject*> first = Decorations();
  const std::vector<wf::Vec3> firstSpots = Scene()->spawnedPositions;
  Scene()->LoadScence(0);
  EXPECT_EQ(Decorations().size(), 8u);
  EXPECT_EQ(Scene()->spawnedPositions.size(), 8u);
  EXPECT_NE(Scene()->spawnedPositions, firstSpots);
  for (wf::GameObject* decoration : Decorations()) {
    EXPECT_NE(std::find(first.begin(), first.end(), decoration), first.end());
  }
  ExpectSpaced();
}

TEST_F(SceneManagerTest, DecorationsThatFindNoRoomAreSkippedWithAWarning) {
  UseScene({{0, 300, true}, {1, 20, false}});
  OpenBoard();
  const int placed = static_cast<int>(Decorations().size());
  // 1920 x 1080 holds about a hundred spots 128 apart when they fall at random.
  EXPECT_GT(placed, 40);
  EXPECT_LT(placed, 320);
  EXPECT_EQ(Warnings(), 320 - placed);
  EXPECT_TRUE(Logged("无法为 1 找到合适的生成位置，已达到最大尝试次数"));
  ExpectSpaced();
}

TEST_F(SceneManagerTest, ASpotIsFreeAtTheLeastDistanceFromEveryOther) {
  UseScene({});
  OpenBoard();
  Scene()->spawnedPositions = {{0.0f, 0.0f, 0.0f}, {400.0f, 0.0f, 0.0f}};
  struct Case {
    wf::Vec3 spot;
    bool free;
  };
  const std::vector<Case> cases = {
      {{128.0f, 0.0f, 0.0f}, true},     {{127.9f, 0.0f, 0.0f}, false}, {{272.0f, 0.0f, 0.0f}, true},
      {{273.0f, 0.0f, 0.0f}, false},    {{0.0f, 0.0f, 128.0f}, true},  {{90.0f, 90.0f, 0.0f}, false},
      {{-100.0f, -100.0f, 0.0f}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Scene()->IsPositionValid(c.spot), c.free) << c.spot.x << ", " << c.spot.y << ", " << c.spot.z;
  }
  // With no room anywhere the answer is the zero vector, which callers read as failure.
  Scene()->spawnAreaSize = {10.0f, 10.0f};
  EXPECT_EQ(Scene()->GetValidSpawnPosition(SceneManager::kMaxAttempts), wf::Vec3{});
}

TEST_F(SceneManagerTest, TheBackgroundTakesTheSceneColourAndIsRevealedOverASecond) {
  UseScene({{0, 3, false}});
  OpenBoard();
  EXPECT_EQ(Scene()->backGround->color, wf::Color::FromRgb(0x3E5B3A));
  EXPECT_EQ(Scene()->mask->GetFloat(wf::Material::kSlider), 0.0f);
  EXPECT_EQ(Scene()->backGround->material, Scene()->mask);
  AdvanceSeconds(0.5f);
  const float half = Scene()->mask->GetFloat(wf::Material::kSlider);
  EXPECT_GT(half, 0.0f);
  EXPECT_LT(half, 2.0f);
  AdvanceSeconds(0.6f);
  EXPECT_EQ(Scene()->mask->GetFloat(wf::Material::kSlider), 2.0f);

  // A scene the configuration does not have leaves the board bare.
  Scene()->LoadScence(3);
  EXPECT_TRUE(Decorations().empty());
  EXPECT_TRUE(Logged("There is no board scene 3"));
}

// The shipped scene on the board, in both languages. The pictures go to WF_SCREENSHOT_DIR when
// it is set, else to the test's data folder.
class DecoratedBoardShot : public SceneManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(DecoratedBoardShot, TheShippedScene) {
  UseShippedContent();
  root->languageManager->languageId = GetParam();
  OpenBoard();
  // Revealed before drawing starts: offscreen frames are slow in sanitizer builds.
  AdvanceSeconds(1.2f);
  EXPECT_GT(Decorations().size(), 25u);
  UseOffscreenRenderer();
  StepFrames(1);
  const char* folder = std::getenv("WF_SCREENSHOT_DIR");
  const std::filesystem::path shots = folder != nullptr && *folder ? std::filesystem::path(folder) : DataFolder();
  ASSERT_TRUE(SaveScreenshot(shots / (GetParam() == 0 ? "board-decorated-zh.png" : "board-decorated-en.png")));
}

INSTANTIATE_TEST_SUITE_P(Languages, DecoratedBoardShot, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Chinese" : "English"; });

}  // namespace
}  // namespace board_test
