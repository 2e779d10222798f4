// Plays an exploration as a player would, on the shipped content: the hero of a new run is
// dragged onto the first field, the clock runs, and the field's bar keeps filling until one
// of its prizes lands on the board.
#include "battle/ActorController.h"
#include "battle/BattleManager.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

class CraftExplorationTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    UseShippedContent();
  }
};

TEST_F(CraftExplorationTest, TheHeroExploresTheFirstFieldAndAPrizeLands) {
  OpenBoard();
  StepFrames(5);
  CardBase* hero = FindRoot(kHero);
  CardBase* field = FindRoot(kField);
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(field, nullptr);
  std::vector<const CardData*> before;
  for (CardBase* card : board->FindCardByFunc([](const CardData&) { return true; })) before.push_back(card->cData.get());

  Drag(Design(hero), Design(field), 40);
  StepFrames(10);
  ASSERT_EQ(hero->GetFatCard(), field);
  ASSERT_TRUE(hero->isInteract) << "the hero explores the field";
  EXPECT_EQ(hero->slider->GetMaxValue(), 10.0f);

  const Card& record = root->configManager->cards[kField];
  std::vector<CardBase*> prizes;
  const auto isNew = [&before](const CardData& d) { return std::find(before.begin(), before.end(), &d) == before.end(); };
  for (int round = 0; round < 20 && prizes.empty(); ++round) {
    AdvanceSeconds(10.0f);
    StepFrames(30);  // a prize flies for 0.3 s before it lands
    if (BattleManager* wave = board->battles.GetBattle(hero)) {
      // The exploration met enemies: the hero's side wins, and the player clears the loot
      // away before it is stacked on anything.
      for (ActorController* enemy : std::vector<ActorController*>(wave->enemys)) {
        enemy->TakeDamageFromAffix(nullptr, enemy->GetHP() * 10, {1, 2});
      }
      AdvanceSeconds(0.5f);
      ASSERT_TRUE(board->battles.btDic.empty());
      StepFrames(30);
      for (CardBase* card : board->FindCardByFunc(isNew)) card->Recover();
      ASSERT_EQ(hero->GetFatCard(), field);
      ASSERT_TRUE(hero->isInteract);
      continue;
    }
    prizes = board->FindCardByFunc(isNew);
  }
  ASSERT_EQ(prizes.size(), 1u) << "one prize per exploration that meets no enemies";
  const int prize = prizes[0]->cData->id;
  const auto at = std::find_if(record.values.begin(), record.values.end(),
                               [prize](float id) { return static_cast<int>(id) == prize; });
  ASSERT_NE(at, record.values.end()) << "the prize comes from the field's list, not " << prize;
  EXPECT_EQ(field->cData->values[static_cast<std::size_t>(at - record.values.begin())], 1.0f)
      << "the field counts what it gave";
  EXPECT_TRUE(hero->isInteract) << "and the hero goes on exploring";
}

}  // namespace
}  // namespace board_test
