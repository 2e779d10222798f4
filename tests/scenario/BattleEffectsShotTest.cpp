// A battle of the shipped content mid-fight, with its skill effects, numbers and buff icons, for
// the eye (the picture goes to WF_SCREENSHOT_DIR when set, else to the test's data folder).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/ActorController.h"
#include "battle/BattleManager.h"
#include "battle/BuffGuide.h"
#include "battle/CombatStatistics.h"
#include "presentation/EffectManager.h"
#include "presentation/GameLabel.h"
#include "presentation/UIManager.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

class BattleEffectsShot : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    UseShippedContent();
    effects = EffectManager::CreateInScene(*ui, false);
    effects->Init();
    for (int i = 0; i < 5 && effects->vfxPfbDic.size() < static_cast<std::size_t>(kVFXTypeCount); ++i) StepFrames(1);
    ASSERT_EQ(effects->vfxPfbDic.size(), static_cast<std::size_t>(kVFXTypeCount));
  }

  int ShownLabels() const {
    int n = 0;
    for (wf::GameObject* child : ui->gameInfoParent->GetChildren()) n += child->IsActiveSelf() && child->GetComponent<GameLabel>() != nullptr;
    return n;
  }

  EffectManager* effects = nullptr;
};

TEST_F(BattleEffectsShot, AFightShowsItsEffectsAndNumbers) {
  BattleManager* battle = DayEndBattle();
  ASSERT_NE(battle, nullptr);
  battle->players.front()->AddBuff(static_cast<int>(BuffGuide::Shield), 12, false);
  UseOffscreenRenderer();
  // Until a few blows have landed and their numbers are in the air.
  for (int frame = 0; frame < 60 * 20 && !(battle->statistics->attackDataList.size() >= 3 && ShownLabels() >= 2); ++frame) {
    StepFrames(1);
  }
  EXPECT_GE(ShownLabels(), 1);
  StepFrames(6);
  const char* folder = std::getenv("WF_SCREENSHOT_DIR");
  const std::filesystem::path dir = folder != nullptr && *folder ? std::filesystem::path(folder) : DataFolder();
  ASSERT_TRUE(SaveScreenshot(dir / "battle-effects.png"));
}

}  // namespace
}  // namespace board_test
