// The buffs of a battle on the shipped content: each combatant's icons with their stack counts,
// a debuff's own background, and the name and description shown while an icon is pressed, in
// both languages (pictures in WF_SCREENSHOT_DIR when set, else in the test's data folder).
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/ActorController.h"
#include "battle/BattleManager.h"
#include "battle/BuffGuide.h"
#include "battle/BuffIcon.h"
#include "core/LanguageManager.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

class BattleBuffShots : public BoardTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    UseShippedContent();
  }

  std::filesystem::path Shot(const std::string& name) const {
    const char* folder = std::getenv("WF_SCREENSHOT_DIR");
    return (folder != nullptr && *folder ? std::filesystem::path(folder) : DataFolder()) / name;
  }

  static std::vector<BuffIcon*> ShownIcons(ActorController* actor) {
    std::vector<BuffIcon*> icons;
    for (BuffIcon* icon : actor->GetGameObject()->GetComponentsInChildren<BuffIcon>()) {
      if (icon->GetGameObject()->IsActiveSelf()) icons.push_back(icon);
    }
    return icons;
  }
};

TEST_P(BattleBuffShots, IconsCountTheirStacksAndTellWhatTheyDoWhilePressed) {
  root->languageManager->languageId = GetParam();
  BattleManager* battle = DayEndBattle();
  ASSERT_NE(battle, nullptr);
  ActorController* heroActor = battle->players.front();
  ActorController* boss = battle->enemys.front();
  // The fight holds still, so no blow takes a stack off nor lays a buff of its own.
  battle->StopAllRoutines();
  for (ActorController* actor : battle->players) actor->StopAllRoutines();
  for (ActorController* actor : battle->enemys) actor->StopAllRoutines();
  heroActor->AddBuff(static_cast<int>(BuffGuide::Shield), 12, false);
  heroActor->AddBuff(static_cast<int>(BuffGuide::Barrier), 2, false);
  heroActor->AddBuff(static_cast<int>(BuffGuide::Angry), 1, false);
  boss->AddBuff(static_cast<int>(BuffGuide::Poison), 4, false);
  boss->AddBuff(static_cast<int>(BuffGuide::Freeze), 1, false);
  // Past the icons' pop and the boss banner.
  AdvanceSeconds(2.5f);

  const std::vector<BuffIcon*> heroIcons = ShownIcons(heroActor);
  ASSERT_EQ(heroIcons.size(), 3u);
  EXPECT_EQ(heroIcons[0]->num->GetText(), "12");
  EXPECT_EQ(heroIcons[1]->num->GetText(), "2");
  // Left to right in the order the buffs came, in one row.
  const auto at = [&heroIcons](std::size_t i) { return heroIcons[i]->GetTransform()->GetPosition(); };
  EXPECT_LT(at(0).x, at(1).x);
  EXPECT_LT(at(1).x, at(2).x);
  EXPECT_FLOAT_EQ(at(0).y, at(2).y);
  EXPECT_EQ(ShownIcons(boss).size(), 2u);
  EXPECT_NE(ShownIcons(boss)[0]->bg->sprite, heroIcons[0]->bg->sprite) << "a debuff has its own background";

  UseOffscreenRenderer();
  StepFrames(1);
  const std::string language = GetParam() == 0 ? "zh" : "en";
  ASSERT_TRUE(SaveScreenshot(Shot("battle-buffs-" + language + ".png")));

  // Pressed, the Shield icon tells what a Shield does; released, the words go.
  const wf::Vec2 shield = heroIcons[0]->GetTransform()->GetPosition().XY();
  Press(shield);
  StepFrames(2);
  ASSERT_NE(heroIcons[0]->detailBd, nullptr);
  const Language& pack = root->languageManager->GetLanguageText();
  const wf::Text* words = heroIcons[0]->detailBd->GetComponentInChildren<wf::Text>();
  ASSERT_NE(words, nullptr);
  EXPECT_NE(words->GetText().find(pack.buffName[1] + "：" + pack.buffDes[1]), std::string::npos);
  ASSERT_TRUE(SaveScreenshot(Shot("battle-buff-pressed-" + language + ".png")));
  Release(shield);
  StepFrames(1);
  EXPECT_EQ(heroIcons[0]->detailBd, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, BattleBuffShots, ::testing::Values(0, 1));

}  // namespace
}  // namespace board_test
