/*
 * Checks the parent and child links that turn single cards on a board into stacks. The tests place
 * cards on an empty board, link or unlink them, and read the result from both ends: GetChildCard
 * on the lower card, GetFatCard on the upper one. Membership in board->allCards is a third view of
 * the same state, since a card is listed there as a root and drops out once it gets a parent. The
 * last two tests turn to geometry: where a stacked card settles and which rectangle a stack
 * covers.
 */
#include <algorithm>

#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

class CardLinksTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    OpenEmptyBoard();
  }

  // Compares pointers only, so false covers a stacked card as well as one that was recovered.
  bool IsRoot(const CardBase* card) const {
    return std::find(board->allCards.begin(), board->allCards.end(), card) != board->allCards.end();
  }
};

TEST_F(CardLinksTest, BrokenLinksAreRefusedWithTheirMessages) {
  const std::vector<CardBase*> stack = Stack({kMaterial, kMaterialB}, {-600, 0});
  CardBase* other = Place(kMaterialC, {600, 0});

  try {
    stack[0]->SetChildCard(stack[0]);
    // FAIL returns from the test at once, so the later links are not tried on a stack that is
    // already wrong.
    FAIL() << "a card became its own child";
  } catch (const InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "卡片不能将自己设为父卡片");
  }
  try {
    stack[1]->SetChildCard(stack[0]);
    FAIL() << "a card took its parent as child";
  } catch (const InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "设置子卡片会导致循环引用");
  }
  try {
    other->SetChild(stack[1]);
    FAIL() << "a stacked card was taken by another parent";
  } catch (const InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "目标卡片已属于其他父卡片");
  }
  // Nothing changed.
  EXPECT_EQ(stack[0]->GetChildCard(), stack[1]);
  EXPECT_EQ(stack[1]->GetFatCard(), stack[0]);
  EXPECT_EQ(other->GetChildCard(), nullptr);
}

TEST_F(CardLinksTest, WalksUpAndDownAStack) {
  const std::vector<CardBase*> s = Stack({kMaterial, kMaterialB, kMaterialC, kMaterial}, {0, 200});
  EXPECT_EQ(s[0]->GetAllChilds(), (std::vector<CardBase*>{s[1], s[2], s[3]}));
  EXPECT_EQ(s[3]->GetAllFathers(), (std::vector<CardBase*>{s[2], s[1], s[0]}));
  // The argument is the candidate ancestor: s[0] is among the parents of s[3], so this is true and
  // the reverse is false.
  EXPECT_TRUE(s[3]->IsAncestorOf(s[0]));
  EXPECT_FALSE(s[0]->IsAncestorOf(s[3]));
  EXPECT_FALSE(s[0]->IsAncestorOf(nullptr));
  // Counts the whole chain above the card, not just its direct child: s[2] and s[3] make 2.
  EXPECT_EQ(s[1]->ChildCount(), 2);
  EXPECT_TRUE(IsRoot(s[0]));
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(IsRoot(s[static_cast<std::size_t>(i)]));
}

TEST_F(CardLinksTest, TakingTheMiddleCardOutAndRecoveringItClosesTheStack) {
  const std::vector<CardBase*> s = Stack({kMaterial, kMaterialB, kMaterialC}, {-300, 100});
  CardBase* root = s[0];
  CardBase* middle = s[1];
  CardBase* top = s[2];

  middle->DisconnectLink();
  EXPECT_EQ(root->GetChildCard(), nullptr);
  EXPECT_EQ(middle->GetFatCard(), nullptr);
  EXPECT_EQ(middle->GetChildCard(), nullptr);
  EXPECT_EQ(top->GetFatCard(), nullptr);
  // Guards the size() - 2 index below, which is unsigned and would wrap around on a shorter list.
  ASSERT_GE(board->allCards.size(), 2u);
  // The top card went first, then the middle one.
  EXPECT_EQ(board->allCards[board->allCards.size() - 2], top);
  EXPECT_EQ(board->allCards.back(), middle);

  // Put back together, then the middle card leaves for good: the top card closes the gap.
  root->SetChild(middle);
  // The top card must be linked again before Recover, or there would be no gap to close.
  middle->SetChild(top);
  middle->Recover();
  EXPECT_EQ(root->GetChildCard(), top);
  EXPECT_EQ(top->GetFatCard(), root);
  EXPECT_FALSE(IsRoot(top));
  EXPECT_FALSE(IsRoot(middle));
  EXPECT_FALSE(middle->GetGameObject()->IsActiveSelf());
}

TEST_F(CardLinksTest, RecoveringTheMiddleCardLeavesARefusedTopCardAsItsOwnStack) {
  // An enemy lies on nothing but enemies: it stays apart from the field below.
  CardBase* field = Place(kField, {0, 0});
  CardBase* hero = Place(kHero, {0, 0});
  CardBase* enemy = Place(kEnemy, {0, 0});
  field->SetChild(hero);
  hero->SetChild(enemy);
  hero->Recover();
  // The field ends up without a child: the refused link leaves neither side pointing at the other.
  EXPECT_EQ(field->GetChildCard(), nullptr);
  EXPECT_EQ(enemy->GetFatCard(), nullptr);
  EXPECT_TRUE(IsRoot(enemy));
}

TEST_F(CardLinksTest, StackedCardSettlesOneTitleBarBelowItsParentAndDrawsAboveIt) {
  CardBase* root = Place(kMaterial, {0, 0});
  CardBase* other = Place(kMaterialC, {700, 300});
  CardBase* child = Place(kMaterialB, {-500, -300});
  root->SetChild(child);
  // Drawn before the parent until its own step moves it.
  child->GetGameObject()->SetAsFirstSibling();
  StepFrames(1);
  const float offset = board->cardScale * BoardTemplates::kTitleBarHeight;
  EXPECT_NEAR(child->LocalPosition().y, -offset, 1e-3f);
  EXPECT_EQ(child->GetGameObject()->GetSiblingIndex(), root->GetGameObject()->GetSiblingIndex() + 1);

  // Moved away, it closes 15 x frame time of the distance each frame.
  child->GetTransform()->SetLocalPosition({100.0f, -offset, 0.0f});
  StepFrames(1);
  // A frame lasts 1/60 s, so 15/60 of the distance goes and 100 becomes 75. After 60 more frames
  // 75 x 0.75^60 is far below the tolerance.
  EXPECT_NEAR(child->LocalPosition().x, 100.0f * (1.0f - 15.0f / 60.0f), 1e-3f);
  StepFrames(60);
  EXPECT_NEAR(child->LocalPosition().x, 0.0f, 1e-3f);
  EXPECT_NE(other, nullptr);
}

TEST_F(CardLinksTest, WorldRectSpansTheWholeStack) {
  const std::vector<CardBase*> s = Stack({kMaterial, kMaterialB, kMaterialC}, {100, 50});
  const float c = board->cardScale;
  const float h = BoardTemplates::kTitleBarHeight;
  const wf::Rect rect = s[0]->WorldRect();
  EXPECT_NEAR(rect.width, BoardTemplates::kCardSize.x * c, 1e-3f);
  // Three cards show one full card and two title bars, since each further card sits one title bar
  // lower.
  EXPECT_NEAR(rect.height, BoardTemplates::kCardSize.y * c + 2 * c * h, 1e-3f);
  // From the root's top edge down to the bottom edge of the top card.
  EXPECT_NEAR(rect.YMax(), 50.0f + BoardTemplates::kCardSize.y * c / 2, 1e-3f);
  EXPECT_NEAR(rect.YMin(), 50.0f - BoardTemplates::kCardSize.y * c / 2 - 2 * c * h, 1e-3f);
  EXPECT_NEAR(rect.XMin(), 100.0f - BoardTemplates::kCardSize.x * c / 2, 1e-3f);
}

}  // namespace
}  // namespace board_test
