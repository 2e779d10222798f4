#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

class PushApartTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    OpenEmptyBoard();
  }

  // One frame of the card's own step alone.
  void CardStep(CardBase* card) { card->Update(); }
};

TEST_F(PushApartTest, OverlappingRootsPushAwayFromEachOther) {
  CardBase* a = Place(kMaterial, {0, 0});
  CardBase* b = Place(kMaterialB, {50, 0});
  board->ApplyRepulsionForces(a);
  board->ApplyRepulsionForces(b);
  EXPECT_NEAR(a->velocity.x, -1.0f, 1e-5f);
  EXPECT_NEAR(a->velocity.y, 0.0f, 1e-5f);
  EXPECT_NEAR(b->velocity.x, 1.0f, 1e-5f);
}

TEST_F(PushApartTest, OfSeveralOverlappingRootsTheLastDecidesTheDirection) {
  CardBase* a = Place(kMaterial, {0, 0});
  Place(kMaterialB, {50, 0});
  Place(kMaterialC, {0, 60});
  board->ApplyRepulsionForces(a);
  EXPECT_NEAR(a->velocity.x, 0.0f, 1e-5f);
  EXPECT_NEAR(a->velocity.y, -1.0f, 1e-5f);
}

TEST_F(PushApartTest, RootsExactlyOnTopOfEachOtherDoNotPush) {
  CardBase* a = Place(kMaterial, {100, 100});
  Place(kMaterialB, {100, 100});
  board->ApplyRepulsionForces(a);
  EXPECT_EQ(a->velocity, wf::Vec2{});
}

TEST_F(PushApartTest, ADraggedRootNeitherPushesNorIsFound) {
  CardBase* a = Place(kMaterial, {0, 0});
  CardBase* held = Place(kMaterialB, {50, 0});
  held->draggable->isDragging = true;
  EXPECT_TRUE(board->GetNearbyCards(a).empty());
  board->ApplyRepulsionForces(a);
  EXPECT_EQ(a->velocity, wf::Vec2{});
}

TEST_F(PushApartTest, ACardOutsideTheAreaIsPushedBackIn) {
  CardBase* a = Place(kMaterial, {2000, 0});
  board->ApplyRepulsionForces(a);
  EXPECT_NEAR(a->velocity.x, -1.0f, 1e-5f);
  // Overlap and boundary add up.
  CardBase* b = Place(kMaterial, {-2000, -10});
  Place(kMaterialB, {-2000, 40});
  board->ApplyRepulsionForces(b);
  EXPECT_NEAR(b->velocity.x, 1.0f, 1e-5f);
  EXPECT_NEAR(b->velocity.y, -1.0f, 1e-5f);
}

TEST_F(PushApartTest, AVelocityMovesTenUnitsAloneAndSixCarrying) {
  CardBase* alone = Place(kMaterial, {0, 200});
  alone->velocity = {1, 0};
  CardStep(alone);
  EXPECT_NEAR(alone->LocalPosition().x, 10.0f, 1e-4f);
  EXPECT_EQ(alone->velocity, wf::Vec2{});

  const std::vector<CardBase*> stack = Stack({kMaterial, kMaterialB}, {0, -200});
  stack[0]->velocity = {1, 0};
  CardStep(stack[0]);
  EXPECT_NEAR(stack[0]->LocalPosition().x, 6.0f, 1e-4f);

  // Never past the edge for a single card.
  const float edge = BoardTemplates::kCardArea.x / 2 - board->cardScale * board->cardSize.x / 2;
  alone->GetTransform()->SetLocalPosition({edge - 4.0f, 200.0f, 0.0f});
  alone->velocity = {1, 0};
  CardStep(alone);
  EXPECT_NEAR(alone->LocalPosition().x, edge, 1e-4f);
}

TEST_F(PushApartTest, TheMainLoopSeparatesTwoOverlappingCards) {
  CardBase* a = Place(kMaterial, {0, 0});
  CardBase* b = Place(kMaterialB, {30, 0});
  board->SetIsPaused(true);
  StepFrames(30);
  EXPECT_FALSE(a->WorldRect().Overlaps(b->WorldRect()));
  EXPECT_LT(a->LocalPosition().x, 0.0f);
  EXPECT_GT(b->LocalPosition().x, 30.0f);
}

TEST_F(PushApartTest, PositionLimits) {
  const float c = board->cardScale;
  const float h = BoardTemplates::kTitleBarHeight;
  const wf::Vec2 area = BoardTemplates::kCardArea;
  const wf::Vec2 card = board->cardSize;
  const float xMax = area.x / 2 - c * card.x / 2;
  const float yMax = area.y / 2 - c * card.y / 2;
  struct Case {
    wf::Vec2 in;
    int carried;
    wf::Vec2 out;
  };
  const Case cases[] = {
      {{0, 0}, 0, {0, 0}},
      {{5000, 5000}, 0, {xMax, yMax}},
      {{-5000, -5000}, 0, {-xMax, -yMax}},
      {{-5000, -5000}, 3, {-xMax, 3 * h * c - yMax}},
      // So many cards that the lower bound passes the upper: the lower bound wins.
      {{0, 0}, 40, {0, 40 * h * c + c * card.y / 2 - area.y / 2}},
  };
  CardBase* probe = Place(kMaterial, {0, 0});
  for (const Case& k : cases) {
    const wf::Vec2 got = probe->LimitPosition(k.in, k.carried);
    EXPECT_NEAR(got.x, k.out.x, 1e-3f) << k.in.x << "," << k.in.y << " carrying " << k.carried;
    EXPECT_NEAR(got.y, k.out.y, 1e-3f) << k.in.x << "," << k.in.y << " carrying " << k.carried;
  }
}

}  // namespace
}  // namespace board_test
