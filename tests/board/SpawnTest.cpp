/*
 * Creates cards on an empty board and follows them from spawning to removal. A card spawned in
 * flight is kept out of board->allCards and cannot be dragged until it lands, so tests let 0.4
 * seconds pass before they look for it. On landing it becomes a root or joins a stack that accepts
 * it. The remaining tests cover what each kind of card is created with, and how recovery, closing
 * the board, a spent life bar or death takes a card away.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/BusinessData.h"
#include "platform/services/Random.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

class SpawnTest : public BoardTest {
 protected:
  // The base fixture has to be ready before a board can be opened on it.
  void SetUp() override {
    BoardTest::SetUp();
    OpenEmptyBoard();
  }

  // Compares pointers without reading the card, so it can also be asked about a card that has been
  // recovered.
  bool IsRoot(const CardBase* card) const {
    return std::find(board->allCards.begin(), board->allCards.end(), card) != board->allCards.end();
  }
};

TEST_F(SpawnTest, LandingPointsLieBelowTheSourceWithinReachAndClearOfIt) {
  const wf::Vec2 source{100, 50};
  const wf::Vec2 size = board->cardSize * board->cardScale;
  // A card's position is its centre, so half the size is taken off to get the rectangle's corner.
  // The same is done for each landing point below.
  const wf::Rect from{source.x - size.x / 2, source.y - size.y / 2, size.x, size.y};
  // Landing points are random, so the rules are checked on many draws. The reach of 750 shrinks
  // and grows with the card scale.
  for (int i = 0; i < 300; ++i) {
    const wf::Vec2 p = board->GetRandomPos(source);
    EXPECT_LE(p.y, source.y + 1e-3f);
    EXPECT_LE(wf::Vec2::Distance(p, source), 750.0f * board->cardScale + 1e-3f);
    EXPECT_FALSE(from.Overlaps({p.x - size.x / 2, p.y - size.y / 2, size.x, size.y}));
  }
}

TEST_F(SpawnTest, PointsInASectorAndItsBadRanges) {
  for (int i = 0; i < 200; ++i) {
    // From 0 to 90 degrees around the origin both coordinates are positive or zero; the small
    // tolerance allows for rounding in the trigonometry.
    const wf::Vec2 p = MainGame::GetRandomPointInCircle({0, 0}, 10.0f, 0.0f, 90.0f);
    EXPECT_GE(p.x, -1e-4f);
    EXPECT_GE(p.y, -1e-4f);
    EXPECT_LE(p.Length(), 10.0f + 1e-4f);
  }
  // One range for each way to be wrong: empty, reversed, starting below 0 and ending above 360.
  for (auto [low, high] : {std::pair{90.0f, 90.0f}, {100.0f, 20.0f}, {-1.0f, 20.0f}, {0.0f, 361.0f}}) {
    try {
      MainGame::GetRandomPointInCircle({0, 0}, 1.0f, low, high);
      ADD_FAILURE() << low << " to " << high << " was accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "无效的角度范围，请确保0 ≤ 最小角度 < 最大角度 ≤ 360");
    }
  }
}

TEST_F(SpawnTest, ASpawnedCardFliesThenBecomesARoot) {
  // The start point is given in world space, so the container's local point is converted first.
  // The third argument asks for a flight.
  CardBase* card = board->CreateNewCardById(kMaterial, board->cardContainer->TransformPoint({0, 100}), true, 1);
  EXPECT_FALSE(IsRoot(card)) << "in flight";
  EXPECT_TRUE(card->draggable->disable);
  // Searches do not find a card in flight either.
  EXPECT_TRUE(board->FindCardByFunc([](const CardData&) { return true; }).empty());
  AdvanceSeconds(0.4f);
  EXPECT_TRUE(IsRoot(card));
  EXPECT_FALSE(card->draggable->disable);
  EXPECT_LT(card->LocalPosition().y, 100.0f);
  // Limiting a position that is already inside the board changes nothing, so equality shows that
  // the card landed within bounds.
  const wf::Vec2 limited = card->LimitPosition(card->LocalPosition(), 0);
  EXPECT_EQ(limited, card->LocalPosition());
  StepFrames(1);
  const std::vector<std::string> played = PlayedClips();
  EXPECT_NE(std::find(played.begin(), played.end(), "CardSpawn"), played.end());
}

TEST_F(SpawnTest, OnLandingACardStacksItselfOntoAnAcceptingStack) {
  // Kept far away at first, so the scout lands on free board and not on the hero.
  CardBase* hero = Place(kHero, {-700, -300});
  const wf::Vec3 from = board->cardContainer->TransformPoint({0, 200});
  // Where a card from this point lands with this seed...
  wf::Random::Seed(77);
  CardBase* scout = board->CreateNewCardById(kMaterial, from, true, 0);
  AdvanceSeconds(0.4f);
  const wf::Vec2 landing = scout->LocalPosition();
  // Removed so that the hero is the one stack waiting at the landing point.
  scout->Recover();
  // ...is where the hero waits for the next one.
  hero->GetTransform()->SetLocalPosition({landing, 0.0f});
  // The same seed and the same start point repeat the scout's landing exactly. A random draw added
  // between here and the spawn would move it.
  wf::Random::Seed(77);
  CardBase* sword = board->CreateNewCardById(kMaterial, from, true, 0);
  AdvanceSeconds(0.4f);
  EXPECT_EQ(hero->GetChildCard(), sword);
  EXPECT_FALSE(IsRoot(sword));
}

TEST_F(SpawnTest, ACardRecoveredInFlightNeverLands) {
  CardBase* card = board->CreateNewCardById(kMaterial, {0, 0, 0}, true, 0);
  // Recovery must also cancel the landing that is still due; otherwise the wait below would add a
  // recovered card to the roots.
  card->Recover();
  AdvanceSeconds(0.5f);
  EXPECT_FALSE(IsRoot(card));
  // Reused, it is a plain card again.
  CardBase* again = nullptr;
  // Recovered cards are handed out again, but not necessarily at once, so up to ten are created
  // until the same object returns.
  for (int i = 0; i < 10 && again != card; ++i) again = board->CreateNewCardById(kMaterialB, {0, 0, 0}, false, 0);
  ASSERT_EQ(again, card);
  EXPECT_FALSE(again->draggable->disable);
  EXPECT_TRUE(IsRoot(again));
}

TEST_F(SpawnTest, ClosingTheBoardTakesFlyingCardsAlong) {
  board->CreateNewCardById(kMaterial, {0, 0, 0}, true, 0);
  board->Close();
  // Longer than a flight, so a landing that survived Close would have happened by now.
  AdvanceSeconds(0.5f);
  EXPECT_TRUE(board->allCards.empty());
  OpenBoard();
  EXPECT_EQ(board->allCards.size(), 4u) << "the new run's cards and nothing from the last one";
}

TEST_F(SpawnTest, QualitiesAndDataByKind) {
  CardBase* enemy = board->CreateNewCardById(kEnemy, {0, 0, 0}, false, 1);
  // The requested quality counts for some kinds alone: the enemy asks for 1 and gets 5, the
  // companion asks for 4 and gets 2, the shop asks for 3 and gets 0, while the material keeps its
  // 3.
  EXPECT_EQ(enemy->cData->quality, 5);
  EXPECT_NE(enemy->GetCharacterData(), nullptr);
  CardBase* hero = board->CreateNewCardById(kCompanion, {0, 0, 0}, false, 4);
  EXPECT_EQ(hero->cData->quality, 2);
  EXPECT_NE(hero->GetCharacterData(), nullptr);
  CardBase* sword = board->CreateNewCardById(kMaterial, {0, 0, 0}, false, 3);
  EXPECT_EQ(sword->cData->quality, 3);
  EXPECT_EQ(sword->GetCharacterData(), nullptr);
  CardBase* shop = board->CreateNewCardById(kShop, {0, 0, 0}, false, 3);
  EXPECT_EQ(shop->cData->quality, 0);
  ASSERT_NE(shop->GetBusinessData(), nullptr);
  EXPECT_FALSE(shop->GetBusinessData()->goods.empty());
}

TEST_F(SpawnTest, TheShopShowsItsChosenGoodsWhileThereAreAny) {
  CardBase* shop = board->CreateNewCardById(kShop, {0, 0, 0}, false, 0);
  BusinessData* data = shop->GetBusinessData();
  data->currIdx = 0;
  data->goods[0].amount = 1;
  data->goods[0].price = 4;
  data->debt = 2;
  data->payMoney = 3;
  shop->UpdateOtherInfo();
  EXPECT_TRUE(shop->battleSgin->IsActiveSelf());
  EXPECT_TRUE(shop->progressSlider->GetGameObject()->IsActiveSelf());
  // The bar runs to price plus debt, 4 + 2 = 6, and shows the 3 already paid.
  EXPECT_FLOAT_EQ(shop->progressSlider->GetMaxValue(), 6.0f);
  EXPECT_FLOAT_EQ(shop->progressSlider->GetValue(), 3.0f);
  // With none of the chosen goods left, both the sign and the bar are hidden, although the debt
  // and payment remain.
  data->goods[0].amount = 0;
  shop->UpdateOtherInfo();
  EXPECT_FALSE(shop->battleSgin->IsActiveSelf());
  EXPECT_FALSE(shop->progressSlider->GetGameObject()->IsActiveSelf());
}

TEST_F(SpawnTest, ALifeBarEndsTheCard) {
  CardBase* firefly = Place(kShortLived, {0, 0});
  ASSERT_TRUE(firefly->lifeSlider->GetGameObject()->IsActiveSelf());
  EXPECT_FLOAT_EQ(firefly->lifeSlider->GetMaxValue(), 10.0f);
  // The event carries elapsed time, not the clock: 9.5 of the 10 units leave the card alive, and
  // the next 0.5 uses up the rest.
  board->OnTimeUpdated.Raise(9.5f);
  EXPECT_TRUE(IsRoot(firefly));
  board->OnTimeUpdated.Raise(0.5f);
  EXPECT_FALSE(IsRoot(firefly));
  EXPECT_FALSE(firefly->GetGameObject()->IsActiveSelf());
}

TEST_F(SpawnTest, ADeadEnemyLeavesItsLoot) {
  CardBase* enemy = Place(kEnemy, {0, 0});
  enemy->CharacterDeath();
  EXPECT_FALSE(IsRoot(enemy));
  // Loot flies out like any spawned card, so it is not among the roots until the flight is over.
  AdvanceSeconds(0.4f);
  std::vector<int> ids;
  std::vector<int> qualities;
  for (CardBase* card : board->allCards) {
    ids.push_back(card->cData->id);
    qualities.push_back(card->cData->quality);
  }
  EXPECT_EQ(ids, (std::vector<int>{12, 13}));
  EXPECT_EQ(qualities, (std::vector<int>{1, 0}));
}

}  // namespace
}  // namespace board_test
