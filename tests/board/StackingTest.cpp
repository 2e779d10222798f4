/*
 * Tests which card may lie on which, first by asking board->CanStacked directly and then through
 * dropping and dragging. CanStacked is given the placed card and any card of the target stack's
 * root, and reports the stack's top card through its third argument even when it refuses.
 * CardDraggable::Stacked uses the answer to choose among overlapping stacks, and pressing a card
 * lights the stacks that would take it.
 */
#include <algorithm>

#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

class StackingTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    OpenEmptyBoard();
  }

  // Asks about two single cards, so the target is its own top card. Both are recovered afterwards,
  // which leaves the board empty for the next pair.
  bool Accepts(int placed, int target) {
    CardBase* up = Place(placed, {-700, 0});
    CardBase* down = Place(target, {700, 0});
    CardBase* top = nullptr;
    const bool accepted = board->CanStacked(up, down, top);
    EXPECT_EQ(top, down);
    up->Recover();
    down->Recover();
    return accepted;
  }
};

TEST_F(StackingTest, TheTableOfWhatMayLieOnWhat) {
  struct Case {
    int placed;
    int target;
    bool accepted;
  };
  // The order of a pair matters: a hero may lie on a field, but a field may not lie on a hero.
  const Case cases[] = {
      {kMaterial, kField, false},      {kMaterial, kHero, true},        {kMaterial, kMaterialB, true},
      {kMaterial, kAction, true},      {kMaterial, kEvent, true},       {kMaterial, kBottle, true},
      {kMaterial, kShop, false},       {kMaterial, kEnemy, false},      {kTameable, kEnemy, true},
      {kTameable, kOtherEnemy, false}, {kHero, kField, true},           {kHero, kEnemy, true},
      {kHero, kShop, true},            {kField, kHero, false},          {kAction, kMaterial, false},
      {kEvent, kMaterial, false},      {kEnemy, kOtherEnemy, true},     {kEnemy, kHero, false},
      {kBottle, kShop, true},          {kBottle, kHero, true},          {kBottle, kField, false},
      {kBottle, kChest, false},        {kSkill, 41, true},              {kSkill, kCompanion, false},
      {kChest, 51, true},              {kChest, kHero, false},          {kShop, kHero, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Accepts(c.placed, c.target), c.accepted) << c.placed << " on " << c.target;
  }
}

TEST_F(StackingTest, ASkillLiesOnTheMainCharacterOnly) {
  CardBase* hero = Place(kHero, {700, 0});
  hero->GetCharacterData()->isMain = true;
  CardBase* skill = Place(kSkill, {-700, 0});
  CardBase* top = nullptr;
  EXPECT_TRUE(board->CanStacked(skill, hero, top));
  // Nothing but this flag changes between the two questions, so it alone decides the answer.
  hero->GetCharacterData()->isMain = false;
  EXPECT_FALSE(board->CanStacked(skill, hero, top));
}

TEST_F(StackingTest, OnlyThePlacedCardsOwnTypeAndTheTargetsTopCardCount) {
  // A field carrying a hero and a shop carrying a coin take equipment, which lies on neither
  // of them alone; two enemies refuse it.
  const std::vector<CardBase*> shop = Stack({kShop, kBottle}, {500, 0});
  const std::vector<CardBase*> enemies = Stack({kEnemy, kOtherEnemy}, {0, -300});
  const std::vector<CardBase*> field = Stack({kField, kHero}, {-500, 0});
  CardBase* sword = Place(kMaterial, {0, 300});
  CardBase* top = nullptr;
  // The question names the root field[0], but the answer depends on the hero above it, which comes
  // back in top.
  EXPECT_TRUE(board->CanStacked(sword, field[0], top));
  EXPECT_EQ(top, field[1]);
  EXPECT_TRUE(board->CanStacked(sword, shop[0], top));
  EXPECT_EQ(top, shop[1]);
  EXPECT_FALSE(board->CanStacked(sword, enemies[0], top));
  EXPECT_EQ(top, enemies[1]);
  // A card never lies on itself.
  EXPECT_FALSE(board->CanStacked(sword, sword, top));
  EXPECT_EQ(top, sword);
}

TEST_F(StackingTest, TheHeightLimit) {
  // The container and card sizes are set here because the limit is worked out from them; the
  // counts below rely on it being 39.
  board->cardContainer->SetSize({1860.0f, 2000.0f});
  board->cardSize = {400.0f, 300.0f};
  board->cardScale = 0.35f;
  EXPECT_EQ(board->MaxStackedCards(), 39);

  // Builds a stack with the given number of cards on top of a bottom card, which is returned. The
  // bottom card is not part of that number.
  const auto build = [&](int carried, wf::Vec2 at) {
    CardBase* bottom = Place(kMaterial, at);
    CardBase* last = bottom;
    for (int i = 0; i < carried; ++i) {
      CardBase* next = Place(kMaterialB, at);
      last->SetChild(next);
      last = next;
    }
    return bottom;
  };
  CardBase* tall = build(30, {-600, 0});
  CardBase* ten = build(10, {600, 0});
  CardBase* nine = build(9, {0, 0});
  CardBase* top = nullptr;
  // The numbers carried by both stacks are added: 30 + 10 = 40 is over the limit of 39, while 30 +
  // 9 = 39 just fits.
  EXPECT_FALSE(board->CanStacked(ten, tall, top)) << "40 cards carried";
  EXPECT_TRUE(board->CanStacked(nine, tall, top)) << "39 cards carried";
}

TEST_F(StackingTest, ADropGoesToTheNearestAcceptingOverlappingStack) {
  // Two stacks overlap the dropped card; the nearer refuses it, so the farther takes it.
  CardBase* shop = Place(kShop, {0, 0});
  CardBase* hero = Place(kHero, {60, -20});
  // The sword is 10 from the shop and about 54 from the hero, so the shop is tried first although
  // it does not take equipment.
  CardBase* sword = Place(kMaterial, {10, 0});
  ASSERT_TRUE(CardDraggable::Stacked(sword));
  EXPECT_EQ(hero->GetChildCard(), sword);
  EXPECT_EQ(shop->GetChildCard(), nullptr);
  // Once stacked, a card is no longer a root.
  EXPECT_EQ(std::count(board->allCards.begin(), board->allCards.end(), sword), 0);

  // Nothing accepts a field.
  CardBase* field = Place(kField, {70, -20});
  EXPECT_FALSE(CardDraggable::Stacked(field));
  EXPECT_EQ(field->GetFatCard(), nullptr);
}

TEST_F(StackingTest, PressingLightsTheAcceptingStacksUntilTheDragEnds) {
  CardBase* hero = Place(kHero, {-600, 0});
  CardBase* field = Place(kField, {600, 0});
  // The material on top is what the sword would lie on, so that card lights and not the action
  // beneath it.
  const std::vector<CardBase*> work = Stack({kAction, kMaterialB}, {0, 250});
  CardBase* sword = Place(kMaterial, {0, -250});

  Press(Design(sword));
  EXPECT_TRUE(sword->draggable->isDragging);
  EXPECT_TRUE(hero->lineFarme->IsActiveSelf());
  EXPECT_FALSE(field->lineFarme->IsActiveSelf());
  EXPECT_TRUE(work[1]->lineFarme->IsActiveSelf()) << "the top card of an accepting stack lights";
  EXPECT_FALSE(work[0]->lineFarme->IsActiveSelf());
  // Released where it was pressed, away from every stack, so this checks that ending the drag puts
  // the lights out without any stacking.
  Release(Design(sword));
  EXPECT_FALSE(sword->draggable->isDragging);
  EXPECT_FALSE(hero->lineFarme->IsActiveSelf());
  EXPECT_FALSE(work[1]->lineFarme->IsActiveSelf());
}

}  // namespace
}  // namespace board_test
