/*
 * Checks how overlapping root cards are driven apart and kept inside the card area. The tests
 * enter at three depths: whole frames of the game, a card's own update with a velocity set by
 * hand, and the position limiter called directly. Expected places are worked out from the board's
 * scale and card size, so they follow a change of layout.
 */
#include <optional>
#include <vector>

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

// One whole frame of the game: the board's step sets every root's push, then each card's own
// step (cards are made after the board, so they step after it) moves it ten units that way and
// keeps it in the card area.
TEST_F(PushApartTest, OneFramePushesEachRootAwayFromTheLastRootItOverlaps) {
  // The farthest a card's centre may go: half the area less half the scaled card width. An area
  // 1000 wide and a card 100 wide would give 500 - 50 = 450.
  const float edge = BoardTemplates::kCardArea.x / 2 - board->cardScale * board->cardSize.x / 2;
  // Ten units along the line from the third card at (0, 60) to the second at (50, 0): (50, -60)
  // has length 78.1, giving about (6.4, -7.7). The second card moves by this and the third by its
  // opposite.
  const wf::Vec2 slant = wf::Vec2(50, -60) / wf::Vec2(50, -60).Length() * 10.0f;
  struct Case {
    const char* what;
    std::vector<wf::Vec2> at;
    int dragged;  // index, -1 for none
    std::vector<std::optional<wf::Vec2>> after;  // none: not checked
  };
  // In the case of three, the first card overlaps both others but heeds only the third, so it
  // moves straight down. Cards on the same spot have no direction to part in. In the last case the
  // push changes y by ten while the limit pulls x in, both in one frame.
  const Case cases[] = {
      {"two overlapping roots part", {{0, 0}, {50, 0}}, -1, {wf::Vec2{-10, 0}, wf::Vec2{60, 0}}},
      {"of several the last in board order decides",
       {{0, 0}, {50, 0}, {0, 60}},
       -1,
       {wf::Vec2{0, -10}, wf::Vec2{50, 0} + slant, wf::Vec2{0, 60} - slant}},
      {"roots exactly on top of each other stay", {{100, 100}, {100, 100}}, -1, {wf::Vec2{100, 100}, wf::Vec2{100, 100}}},
      {"a dragged root neither pushes nor is pushed", {{0, 0}, {50, 0}}, 1, {wf::Vec2{0, 0}, std::nullopt}},
      {"a root outside the area comes back in", {{2000, 0}}, -1, {wf::Vec2{edge, 0}}},
      {"overlap and edge add up", {{-2000, -10}, {-2000, 40}}, -1, {wf::Vec2{-edge, -20}, wf::Vec2{-edge, 50}}},
  };
  const int ids[] = {kMaterial, kMaterialB, kMaterialC};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Loops over a copy, so that recovering a card may change the board's list without upsetting
    // the iteration.
    for (CardBase* card : std::vector<CardBase*>(board->allCards)) card->Recover();
    std::vector<CardBase*> cards;
    // The order of placing is the board order, on which the rule of the last overlapped root
    // depends.
    for (std::size_t i = 0; i < c.at.size(); ++i) cards.push_back(Place(ids[i], c.at[i]));
    if (c.dragged >= 0) cards[static_cast<std::size_t>(c.dragged)]->draggable->isDragging = true;
    StepFrames(1);
    for (std::size_t i = 0; i < cards.size(); ++i) {
      if (!c.after[i]) continue;
      SCOPED_TRACE(i);
      EXPECT_NEAR(cards[i]->LocalPosition().x, c.after[i]->x, 1e-3f);
      EXPECT_NEAR(cards[i]->LocalPosition().y, c.after[i]->y, 1e-3f);
    }
    if (c.dragged >= 0) {
      // The two cards overlap at 50 units apart, yet the dragged one is not reported as a
      // neighbour.
      EXPECT_TRUE(board->GetNearbyCards(cards[0]).empty());
      cards[static_cast<std::size_t>(c.dragged)]->draggable->isDragging = false;
    }
  }
}

TEST_F(PushApartTest, AVelocityMovesTenUnitsAloneAndSixCarrying) {
  CardBase* alone = Place(kMaterial, {0, 200});
  alone->velocity = {1, 0};
  CardStep(alone);
  EXPECT_NEAR(alone->LocalPosition().x, 10.0f, 1e-4f);
  // The step uses the velocity up, so a push lasts one frame unless the board sets it again.
  EXPECT_EQ(alone->velocity, wf::Vec2{});

  const std::vector<CardBase*> stack = Stack({kMaterial, kMaterialB}, {0, -200});
  stack[0]->velocity = {1, 0};
  CardStep(stack[0]);
  EXPECT_NEAR(stack[0]->LocalPosition().x, 6.0f, 1e-4f);

  // Never past the edge for a single card.
  const float edge = BoardTemplates::kCardArea.x / 2 - board->cardScale * board->cardSize.x / 2;
  // Four units short of the edge, so a full step of ten would overshoot by six.
  alone->GetTransform()->SetLocalPosition({edge - 4.0f, 200.0f, 0.0f});
  alone->velocity = {1, 0};
  CardStep(alone);
  EXPECT_NEAR(alone->LocalPosition().x, edge, 1e-4f);
}

TEST_F(PushApartTest, TheMainLoopSeparatesTwoOverlappingCards) {
  CardBase* a = Place(kMaterial, {0, 0});
  CardBase* b = Place(kMaterialB, {30, 0});
  // Separation must go on while the game is paused. The cards start 30 apart and a frame can widen
  // that by 20, so 30 frames are ample.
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
  // Each carried card raises the lower bound by one scaled title bar, as the stack hangs
  // downwards: three carried give 3 * h * c - yMax. The upper bound and both x bounds do not
  // depend on the number carried.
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
  // One lone card serves every case, because the position and the number carried are passed in as
  // arguments.
  CardBase* probe = Place(kMaterial, {0, 0});
  for (const Case& k : cases) {
    const wf::Vec2 got = probe->LimitPosition(k.in, k.carried);
    EXPECT_NEAR(got.x, k.out.x, 1e-3f) << k.in.x << "," << k.in.y << " carrying " << k.carried;
    EXPECT_NEAR(got.y, k.out.y, 1e-3f) << k.in.x << "," << k.in.y << " carrying " << k.carried;
  }
}

}  // namespace
}  // namespace board_test
