// A language chosen while a run is open shows on the board at once: the day label, every card's
// name (stacked cards and cards still in their spawn flight too) and the fighters' names.
#include "battle/ActorController.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

using LanguageSwitchTest = BoardTest;

TEST_F(LanguageSwitchTest, TheBoardRedrawsItsTextsInTheNewLanguage) {
  OpenBoard();
  StepFrames(5);
  CardBase* hero = FindRoot(kHero);
  ASSERT_NE(hero, nullptr);
  CardBase* stacked = Place(kMaterial, {0, 0});
  hero->SetChild(stacked);
  CardBase* enemy = Place(kEnemy, {400, -200});
  board->StartBattle(hero, {hero, enemy}, nullptr, 0);
  BattleManager* battle = board->battles.GetBattle(hero);
  ASSERT_NE(battle, nullptr);
  ASSERT_EQ(battle->allActors.size(), 2u);
  CardBase* flying = board->CreateNewCardById(kStarter, board->cardContainer->TransformPoint({0, 100}), true, 0);
  board->SetDay(2);
  StepFrames(2);

  struct Case {
    int language;
    const char* day;
    const char* hero;
    const char* stacked;
    const char* flying;
    const char* enemy;
  };
  for (const Case& c : {Case{1, "Day 3", "Wanderer", "Card 5", "Heirloom Sword", "Card 92"},
                        Case{0, "第3天", "流浪剑客", "卡片5", "祖传长剑", "卡片92"}}) {
    SCOPED_TRACE(c.language);
    root->languageManager->SetLanguageId(c.language);
    EXPECT_EQ(board->dayTx->GetText(), c.day);
    EXPECT_EQ(hero->cName->GetText(), c.hero);
    EXPECT_EQ(stacked->cName->GetText(), c.stacked);
    EXPECT_EQ(flying->cName->GetText(), c.flying);
    std::vector<std::string> fighters;
    for (const ActorController* actor : battle->allActors) fighters.push_back(actor->charName->GetText());
    EXPECT_EQ(fighters, (std::vector<std::string>{c.hero, c.enemy}));
  }
}

}  // namespace
}  // namespace board_test
