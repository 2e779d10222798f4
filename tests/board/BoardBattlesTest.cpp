#include "board/BoardBattles.h"

#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "battle/ActorController.h"
#include "core/PropertyType.h"
#include "board/CraftOutcomes.h"
#include "core/GameLevel.h"
#include "presentation/UITheme.h"
#include "tests/board/CraftTest.h"

namespace craft_test {
namespace {

// Stands in for the game-over screen: keeps the arguments it was opened with.
class OverRecorder : public PopUpView {
 public:
  static inline std::vector<std::pair<float, int>> opened;
  void Init(const ViewArgs& args) override {
    opened.emplace_back(std::any_cast<float>(args.at(0)), std::any_cast<int>(args.at(1)));
  }
};

wf::GameObject* BuildOverRecorder(wf::GameObject* parent) {
  wf::GameObject* root = UITheme::Node(parent, "GameOver", {0.0f, 0.0f}, {1920.0f, 1080.0f});
  root->AddComponent<OverRecorder>()->viewName = View::GameOver;
  return root;
}

// A board whose characters have 40 HP and speed 10 at level 0, with two days of waves: day 0
// sends one Wolf (boss wave: one Boar), and the Boar's wave drops a material.
class BoardBattlesTest : public CraftTest {
 protected:
  void SetUp() override {
    CraftTest::SetUp();
    OverRecorder::opened.clear();
    Attribute& attribute = Config().attributes.at(0);
    attribute.growthValues = {AffixValue(0, {10, F(PropertyType::MaxHP)}), AffixValue(0, {2.5f, F(PropertyType::SPD)})};
    GameLevel level;
    level.enemies = {kEnemy};
    level.bosses = {kOtherEnemy};
    level.amount = 1;
    level.bossAmount = 1;
    level.enemyLv = 1;
    level.bossLv = 2;
    level.enemyLoot = {kMaterialB};
    level.bossLoot = {kMaterial};
    Config().gameLevels = {level, level};
    wf::TemplateRegistry::Instance().Register("Test/GameOver", &BuildOverRecorder);
    RegisterView(View::GameOver, "Test/GameOver");
  }

  template <class E>
  static float F(E e) {
    return static_cast<float>(e);
  }

  CardBase* Hero(wf::Vec2 at = {-300.0f, -200.0f}) {
    CardBase* hero = Place(kHero, at);
    hero->GetCharacterData()->isMain = true;
    return hero;
  }

  ActorController* Actor(const CardBase* card) const { return board->GetActorByGuid(card->cData->guid); }

  void Kill(const CardBase* card) {
    ActorController* actor = Actor(card);
    ASSERT_NE(actor, nullptr);
    actor->TakeDamageFromAffix(nullptr, 100000, {1, 2});
  }

  // Kills every enemy of the battle keyed by this card.
  void KillEnemies(const CardBase* key) {
    BattleManager* battle = board->battles.GetBattle(key);
    ASSERT_NE(battle, nullptr);
    for (ActorController* enemy : std::vector<ActorController*>(battle->enemys)) {
      enemy->TakeDamageFromAffix(nullptr, 100000, {1, 2});
    }
  }

  // Long enough for any turn of these fighters to end and the end test to follow.
  void Fight() { AdvanceSeconds(1.5f); }

  int Battles() const { return board->battleParent->GetChildCount(); }
};

TEST_F(BoardBattlesTest, WaveLevelsGrowPastTheLastRow) {
  EXPECT_FLOAT_EQ(BoardBattles::WaveFactor(3, 1), 2.5f);
  EXPECT_EQ(BoardBattles::WaveLevel(2.5f, 4, 0, 10), 10);
  for (const auto& [count, factor] : std::vector<std::pair<int, float>>{{1, 3.25f}, {2, 1.75f}, {3, 1.25f}, {4, 1.0f}}) {
    EXPECT_FLOAT_EQ(BoardBattles::WaveFactor(4, count), factor) << count << " enemies";
  }
  // Five rows: day 4 uses the last row as it stands; each endless day adds ten levels.
  EXPECT_EQ(BoardBattles::WaveLevel(1.0f, 7, 4, 5), 7);
  EXPECT_EQ(BoardBattles::WaveLevel(1.0f, 7, 5, 5), 17);
  EXPECT_EQ(BoardBattles::WaveLevel(1.0f, 7, 6, 5), 27);
}

TEST_F(BoardBattlesTest, TheStrongestFightAndTiesKeepTheCandidateOrder) {
  CardBase* a = Place(kCompanion, {-400.0f, 0.0f});
  CardBase* b = Place(kCompanion, {0.0f, 0.0f});
  CardBase* weak = Place(kCompanion, {400.0f, 0.0f});
  a->GetCharacterData()->exp = 50;
  a->GetCharacterData()->lv = 2;
  b->GetCharacterData()->exp = 250;
  b->GetCharacterData()->lv = 0;
  // Candidates come last root first.
  EXPECT_EQ(board->GetTopBattleActors(4, nullptr), (std::vector<CardBase*>{b, a, weak}));
  EXPECT_EQ(board->GetTopBattleActors(1, nullptr), (std::vector<CardBase*>{b}));
  // On a field only the Player cards stacked on it, from the one directly on it up.
  const std::vector<CardBase*> field = Stack({kField, kCompanion, kMaterial, kHero}, {500.0f, 200.0f});
  EXPECT_EQ(board->GetTopBattleActors(4, field[0]), (std::vector<CardBase*>{field[1], field[3]}));
}

TEST_F(BoardBattlesTest, TheDaysBossWaveComesRightAfterTheSaveAndReturnsWithIt) {
  CardBase* hero = Hero();
  board->SetGameTime(119.95f);
  board->SetIsPaused(false);
  StepFrames(6);
  ASSERT_EQ(Battles(), 1);
  EXPECT_NE(board->battles.GetBattle(hero), nullptr);
  EXPECT_TRUE(board->IsPaused()) << "a battle pauses the board";
  const wf::Json saved = SavedRun();
  EXPECT_EQ(saved["day"], 0);
  EXPECT_GE(saved["time"].get<float>(), 120.0f);
  BattleManager* battle = board->battles.GetBattle(hero);
  ASSERT_EQ(battle->enemys.size(), 1u);
  EXPECT_EQ(battle->enemys[0]->charData->id, kOtherEnemy);
  EXPECT_EQ(battle->enemys[0]->charData->lv, 2);
  EXPECT_EQ(battle->battleType, 1);

  // The saved run meets the same wave again when it is opened.
  board->Close();
  EXPECT_EQ(Battles(), 0);
  OpenBoard();
  StepFrames(2);
  EXPECT_EQ(Battles(), 1);
  EXPECT_EQ(board->GetDay(), 1);
}

TEST_F(BoardBattlesTest, AWonWaveDropsItsLootAndTheDeadEnemysOwn) {
  CardBase* hero = Hero();
  board->GenerationEnemies(true, {0.0f, 0.0f, 0.0f}, nullptr);
  KillEnemies(hero);
  Fight();
  Land();
  EXPECT_EQ(Battles(), 0);
  EXPECT_FALSE(board->IsPaused()) << "the last battle's end lets the clock run";
  EXPECT_EQ(Cards(kMaterial).size(), 1u) << "the wave's loot";
  EXPECT_EQ(Cards(kOtherEnemy).size(), 0u);
  EXPECT_EQ(board->defeatedEnemys, (std::vector<int>{kOtherEnemy}));
  EXPECT_TRUE(OverRecorder::opened.empty());
  EXPECT_EQ(hero->GetCharacterData()->hpRate, 1.0f);
}

TEST_F(BoardBattlesTest, TheLastRowsBossWaveWonWinsTheRunWithoutLoot) {
  CardBase* hero = Hero();
  board->SetDay(1);
  board->GenerationEnemies(true, {0.0f, 0.0f, 0.0f}, nullptr);
  // The day's end moves the day past the last row's before the wave is won.
  board->SetDay(2);
  KillEnemies(hero);
  Fight();
  Land();
  EXPECT_EQ(OverRecorder::opened, (std::vector<std::pair<float, int>>{{1.0f, 1}}));
  EXPECT_TRUE(Cards(kMaterial).empty());
}

TEST_F(BoardBattlesTest, TheMainCharactersDeathLosesTheRun) {
  CardBase* hero = Hero();
  const CardData* heroData = hero->cData.get();
  board->GenerationEnemies(false, {0.0f, 0.0f, 0.0f}, nullptr);
  Kill(hero);
  Fight();
  EXPECT_EQ(OverRecorder::opened, (std::vector<std::pair<float, int>>{{1.0f, 0}}));
  EXPECT_FALSE(OnBoard(heroData));
  EXPECT_EQ(Battles(), 0);
}

TEST_F(BoardBattlesTest, AWonWaveThatCostTheMainCharacterGivesItsLootAndLosesTheRun) {
  CardBase* hero = Hero();
  hero->GetCharacterData()->exp = 10;
  Place(kCompanion, {300.0f, -200.0f});
  board->SetDay(1);
  board->GenerationEnemies(true, {0.0f, 0.0f, 0.0f}, nullptr);
  board->SetDay(2);
  Kill(hero);
  KillEnemies(hero);
  Fight();
  Land();
  EXPECT_EQ(Cards(kMaterial).size(), 1u) << "a won wave's loot, not the won run";
  EXPECT_EQ(OverRecorder::opened, (std::vector<std::pair<float, int>>{{1.0f, 0}}));
}

TEST_F(BoardBattlesTest, WhileAPopUpIsOpenBattlesLeaveThePauseAlone) {
  Hero();
  ui->CreatePopupView(View::GameOver, {0.0f, 0});
  ASSERT_GT(ui->popupWindowParent->GetChildCount(), 0);
  board->SetIsPaused(false);
  board->GenerationEnemies(false, {0.0f, 0.0f, 0.0f}, nullptr);
  EXPECT_EQ(Battles(), 1);
  EXPECT_FALSE(board->IsPaused());
  board->SetIsPaused(true);
  board->StopAllBattle();
  EXPECT_TRUE(board->IsPaused());
}

TEST_F(BoardBattlesTest, ABattleRecipeFightsTheStackUntilItsCardIsPressed) {
  AddRecipe(By(kHero, Recipe(4, 1, {kEnemy})));
  const std::vector<CardBase*> s = Stack({kEnemy, kHero}, kTop);
  s[1]->Craft();
  BattleManager* battle = board->battles.GetBattle(s[1]);
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->players.size(), 1u);
  EXPECT_EQ(battle->enemys.size(), 1u);
  EXPECT_FALSE(s[1]->isInteract);
  s[1]->StopCraft();
  EXPECT_EQ(Battles(), 0);
  EXPECT_EQ(board->battles.GetBattle(s[1]), nullptr);
}

// The wave is keyed by its strongest fighter, whose craft stops when it is pressed or when a
// card lands on it (loot of an earlier fight, say); neither calls the day's wave off.
TEST_F(BoardBattlesTest, AWaveOutlastsPressesAndLandingsOnTheCharacterLeadingIt) {
  CardBase* hero = Hero();
  board->GenerationEnemies(true, {0.0f, 0.0f, 0.0f}, nullptr);
  ASSERT_NE(board->battles.GetBattle(hero), nullptr);
  hero->StopCraft();
  CardBase* loot = Place(kMaterial, hero->LocalPosition());
  ASSERT_TRUE(CardDraggable::Stacked(loot));
  ASSERT_EQ(hero->GetChildCard(), loot);
  EXPECT_NE(board->battles.GetBattle(hero), nullptr) << "the day's wave is still fought";
  KillEnemies(hero);
  Fight();
  Land();
  EXPECT_EQ(Battles(), 0);
  EXPECT_EQ(board->defeatedEnemys, (std::vector<int>{kOtherEnemy}));
}

TEST_F(BoardBattlesTest, ACardLeavingItsStackStartsNoBattle) {
  AddRecipe(By(kHero, Recipe(4, 1, {kEnemy})));
  const std::vector<CardBase*> s = Stack({kEnemy, kHero, kMaterial}, kTop);
  // Taking the hero out lets the material fall onto the enemy; the hero itself, on its way to
  // the pool, must not match the battle recipe with the enemy it just left.
  s[1]->Recover();
  EXPECT_EQ(Battles(), 0);
  EXPECT_TRUE(board->battles.btDic.empty());
}

TEST_F(BoardBattlesTest, AnExplorationMeetsAWaveFoughtByTheFieldsCharacters) {
  AddRecipe(By(kHero, Recipe(13, 1, {kField})));
  CardBase* other = Place(kCompanion, {600.0f, -200.0f});
  const std::vector<CardBase*> s = Stack({kField, kHero}, kTop);
  s[0]->cData->values = {0, 0};
  SeedNextValue(true);
  Complete(s);
  BattleManager* battle = board->battles.GetBattle(s[1]);
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->players.size(), 1u);
  EXPECT_EQ(Actor(other), nullptr);
  ASSERT_EQ(battle->enemys.size(), 1u);
  EXPECT_EQ(battle->enemys[0]->charData->id, kEnemy);
  EXPECT_EQ(battle->enemys[0]->charData->lv, 1);
  EXPECT_TRUE(s[1]->isInteract) << "the field is explored again";
}

TEST_F(BoardBattlesTest, AWonFightRewardsAtTheCraftingCardOrWhereItStood) {
  AddRecipe(By(kHero, Recipe(17, 4, {kTrophy}, {kOtherEnemy})));
  const std::vector<CardBase*> s = Stack({kTrophy, kCompanion, kHero}, kTop);
  Complete(s);
  BattleManager* battle = board->battles.GetBattle(s[2]);
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->players.size(), 2u);
  EXPECT_EQ(battle->enemys.size(), 1u);
  KillEnemies(s[2]);
  Fight();
  Land();
  ASSERT_EQ(Cards(kMaterialC).size(), 1u);
  EXPECT_TRUE(Cards(kTrophy).empty());

  // A crafting card gone from the board: the reward lands where it stood, not where its
  // pooled object went.
  const CraftingRecipe recipe = Config().recipes.back();
  const std::vector<CardBase*> t = Stack({kTrophy, kHero}, {600.0f, 250.0f});
  const wf::Vec3 stood = t[1]->WorldPosition();
  CraftOutcomes outcome(recipe, t[1], {t[0]}, {t[0], t[1]});
  outcome.Run();
  t[1]->Recover();
  CardBase* reused = Place(kMaterial, {-600.0f, -250.0f});
  ASSERT_EQ(reused, t[1]);
  const std::vector<CardBase*> before = Cards(kMaterialC);
  outcome.FightVictory();
  StepFrames(1);
  std::vector<CardBase*> after = Cards(kMaterialC);
  for (CardBase* card : board->cardContainer->GetGameObject()->GetComponentsInChildren<CardBase>()) {
    if (card->cData->id == kMaterialC && std::find(before.begin(), before.end(), card) == before.end()) {
      after.push_back(card);
    }
  }
  ASSERT_FALSE(after.empty());
  CardBase* reward = after.back();
  // The spawn flight starts at the origin and lands below it.
  const wf::Vec2 start = reward->GetGameObject()->IsActiveSelf() ? reward->WorldPosition().XY() : wf::Vec2{};
  EXPECT_LT((start - stood.XY()).Length(), (start - reused->WorldPosition().XY()).Length());
}

TEST_F(BoardBattlesTest, ClosingTheBoardStopsEveryBattleFirst) {
  CardBase* hero = Hero();
  Place(kCompanion, {300.0f, 0.0f});
  board->GenerationEnemies(true, {0.0f, 0.0f, 0.0f}, nullptr);
  board->GenerationEnemies(false, {0.0f, 0.0f, 0.0f}, nullptr) ;
  EXPECT_EQ(Battles(), 1) << "one battle per starting card: the second wave's cards stay";
  AdvanceSeconds(0.5f);
  EXPECT_NE(Actor(hero), nullptr);
  board->Close();
  EXPECT_TRUE(board->battles.btDic.empty());
  EXPECT_EQ(Battles(), 0);
  EXPECT_EQ(board->battleNodePool.Size(), 1);
  EXPECT_EQ(ui->actorPool.Size(), 3);
  StepFrames(30);
}

}  // namespace
}  // namespace craft_test
