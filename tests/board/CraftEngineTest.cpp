/*
 * Checks how a stack finds its recipe and how the crafting bar runs. One table test calls
 * CraftEngine::FindRecipe directly; the other tests mostly add recipes, build a stack, call Craft
 * and move game time with Tick. When the bar is full the outcome runs and the card may start
 * crafting again at once. Land lets newly made cards arrive before they are counted. isInteract
 * tells whether a card is crafting, and the slider holds its progress and cost time.
 */
#include "tests/board/CraftTest.h"

namespace craft_test {
namespace {

using CraftEngineTest = CraftTest;

// One recipe tried against one stack. The required entries are card ids or card types, depending
// on requireType.
struct MatchCase {
  const char* name;
  std::vector<int> stack;  // root first, the crafting card last
  // 0 accepts any crafting card, 1 tests its type against mainCards, 2 tests its id.
  int mainCardType;
  std::vector<int> mainCards;
  // 0 looks at the whole stack, 1 and 2 at the direct parent by id or type, 3 and 4 at the stack
  // by type or id from the top down. In 1 to 4 one fitting entry is enough.
  int requireType;
  std::vector<int> required;
  bool matches;
  // The order counts, because the lists are compared element by element.
  std::vector<int> lockPositions;  // in the stack
};

TEST_F(CraftEngineTest, MatchesEveryRequireType) {
  // For type 0 the number of entries must equal the number of cards, less the crafting card if it
  // had a main test: three cards then need two entries. Each entry still may name the crafting
  // card and takes a card of its own, in the order of the entries, so {kAction, kMaterial} locks
  // positions 2 and 0, while {kMaterial, kMaterial} fails with only one such card.
  const std::vector<MatchCase> cases = {
      {"whole stack, each card once, crafting card included", {kMaterial, kMaterialB, kAction}, 2, {kAction}, 0,
       {kAction, kMaterial}, true, {2, 0}},
      {"whole stack, an id twice with one card of it", {kMaterial, kMaterialB, kAction}, 2, {kAction}, 0,
       {kMaterial, kMaterial}, false, {}},
      {"whole stack, wrong count", {kMaterial, kMaterialB, kAction}, 2, {kAction}, 0, {kMaterial}, false, {}},
      {"whole stack without a main test counts the crafting card", {kMaterial, kMaterialB}, 0, {}, 0,
       {kMaterialB, kMaterial}, true, {1, 0}},
      {"parent id", {kMaterial, kMaterialB, kAction}, 0, {}, 1, {kMaterialC, kMaterialB}, true, {1}},
      {"parent id never looks at the root", {kMaterial, kMaterialB, kAction}, 0, {}, 1, {kMaterial}, false, {}},
      {"parent type", {kMaterial, kField, kHero}, 0, {}, 2, {static_cast<int>(CardType::Field)}, true, {1}},
      {"type anywhere, nearest the top first", {kAction, kMaterial, kMaterialB, kHero}, 0, {}, 3,
       {static_cast<int>(CardType::Material)}, true, {2}},
      {"type anywhere reaches the crafting card", {kMaterial, kHero}, 0, {}, 3, {static_cast<int>(CardType::Player)},
       true, {1}},
      {"id anywhere down to the root", {kAction, kMaterial, kHero}, 0, {}, 4, {kAction}, true, {0}},
      {"id anywhere, missing", {kAction, kMaterial, kHero}, 0, {}, 4, {kEvent}, false, {}},
      {"any other type matches with no lock cards", {kMaterial, kHero}, 0, {}, 7, {kEvent}, true, {}},
      {"main card by type", {kMaterial, kHero}, 1, {static_cast<int>(CardType::Player)}, 7, {1}, true, {}},
      {"main card by type, wrong type", {kMaterial, kHero}, 1, {static_cast<int>(CardType::Material)}, 7, {1}, false,
       {}},
      {"main card by id, wrong id", {kMaterial, kHero}, 2, {kCompanion}, 7, {1}, false, {}},
      {"no required items disables the recipe", {kMaterial, kHero}, 0, {}, 7, {}, false, {}},
  };
  float x = -800.0f;
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<CardBase*> stack;
    for (int id : c.stack) {
      CardBase* card = Place(id, {x, kTop.y});
      if (!stack.empty()) stack.back()->SetChild(card);
      stack.push_back(card);
    }
    // The stacks of earlier cases stay on the board, so the next one is placed beside them.
    x += 100.0f;
    CraftingRecipe recipe = Recipe(0, c.requireType, c.required);
    recipe.mainCardType = c.mainCardType;
    recipe.mainCards = c.mainCards;

    // FindRecipe gets the parents nearest first, down to the root, with the crafting card itself
    // at the end.
    std::vector<CardBase*> fats = stack.back()->GetAllFathers();
    fats.push_back(stack.back());
    std::vector<CardBase*> lockCards;
    const std::vector<CraftingRecipe> recipes{recipe};
    EXPECT_EQ(CraftEngine::FindRecipe(recipes, *stack.back(), fats, lockCards) != nullptr, c.matches);
    std::vector<CardBase*> expected;
    for (int position : c.lockPositions) expected.push_back(stack[static_cast<std::size_t>(position)]);
    // Checked for refused recipes too: they must leave no lock cards behind.
    EXPECT_EQ(lockCards, expected);
  }
}

TEST_F(CraftEngineTest, OnlyTheTopCardOfAStackCrafts) {
  // This recipe fits any crafting card, so the lone card stays idle only because it has no parent.
  AddRecipe(Recipe(0, 7, {1}));
  CardBase* lone = Place(kMaterial, {600, kTop.y});
  lone->Craft();
  EXPECT_FALSE(lone->isInteract);
  EXPECT_FALSE(BarShown(lone));

  const std::vector<CardBase*> s = Stack({kMaterial, kMaterialB, kMaterialC}, kTop);
  // Craft is called on the root, yet it is the top card that ends up crafting.
  s[0]->Craft();
  EXPECT_FALSE(s[0]->isInteract);
  EXPECT_FALSE(s[1]->isInteract);
  EXPECT_TRUE(s[2]->isInteract);
  EXPECT_TRUE(BarShown(s[2]));
  EXPECT_EQ(s[2]->slider->GetMaxValue(), kCostTime);
}

TEST_F(CraftEngineTest, TheFirstMatchingRecipeWins) {
  // Both recipes fit the stack. The maximum of 4 s rather than 2 s shows that the order of the
  // list decides.
  AddRecipe(Recipe(3, 4, {kMaterial}, {kMaterialB}, 4));
  AddRecipe(Recipe(3, 7, {1}, {kMaterialC}, 2));
  const std::vector<CardBase*> s = Stack({kMaterial, kAction}, kTop);
  s[1]->Craft();
  EXPECT_EQ(s[1]->slider->GetMaxValue(), 4.0f);
  Tick(4);
  Land();
  EXPECT_EQ(Cards(kMaterialB).size(), 1u);
  EXPECT_TRUE(Cards(kMaterialC).empty());
}

TEST_F(CraftEngineTest, ABarFillsInGameTimeThenRunsItsOutcomeAndCraftsAgain) {
  AddRecipe(Recipe(0, 7, {1}, {kMaterialC}));
  const std::vector<CardBase*> s = Stack({kMaterial, kAction}, kTop);
  s[1]->Craft();
  // The default cost time is 10 s, so 9.5 s must not yet produce anything.
  Tick(9.5f);
  EXPECT_FLOAT_EQ(Progress(s[1]), 9.5f);
  EXPECT_TRUE(Cards(kMaterialC).empty());
  Tick(0.5f);
  // Crafting again started a new bar from zero within the same time event.
  EXPECT_TRUE(s[1]->isInteract);
  EXPECT_EQ(Progress(s[1]), 0.0f);
  Land();
  EXPECT_EQ(Cards(kMaterialC).size(), 1u);

  // The board's own clock drives the bars once it runs.
  board->SetIsPaused(false);
  // Just over one bar of 10 s, so one more card is made and not two.
  AdvanceSeconds(10.1f);
  Land();
  EXPECT_EQ(Cards(kMaterialC).size(), 2u);
}

TEST_F(CraftEngineTest, StopCraftKeepsProgressAndANewParentStartsAgain) {
  AddRecipe(Recipe(0, 7, {1}, {kMaterialC}));
  const std::vector<CardBase*> s = Stack({kMaterial, kMaterialB}, kTop);
  CardBase* other = Place(kSword, {300, kTop.y});
  s[1]->Craft();
  Tick(3);
  s[1]->StopCraft();
  EXPECT_FALSE(s[1]->isInteract);
  EXPECT_FALSE(BarShown(s[1]));
  EXPECT_FLOAT_EQ(Progress(s[1]), 3);
  // More than the 7 s left, so a bar that went on filling would show here.
  Tick(20);
  EXPECT_FLOAT_EQ(Progress(s[1]), 3) << "a stopped bar does not fill";

  // The parent is still the same, so the bar goes on from 3 s: 6.9 s more brings it to 9.9.
  s[1]->Craft();
  Tick(6.9f);
  EXPECT_TRUE(Cards(kMaterialC).empty());
  Tick(0.1f);
  Land();
  EXPECT_EQ(Cards(kMaterialC).size(), 1u) << "3 s before the stop and 7 s after";

  // Half way, the player moves the crafting card onto another stack.
  Tick(5);
  Drag(Design(s[1]), Design(other), 40);
  ASSERT_EQ(s[1]->GetFatCard(), other);
  EXPECT_TRUE(s[1]->isInteract);
  EXPECT_EQ(Progress(s[1]), 0.0f);
  // With the 5 s from the old stack kept, the bar would have been full by now; starting from zero
  // it stands at 9.9.
  Tick(9.9f);
  Land();
  EXPECT_EQ(Cards(kMaterialC).size(), 1u);
  Tick(0.1f);
  Land();
  EXPECT_EQ(Cards(kMaterialC).size(), 2u);
}

TEST_F(CraftEngineTest, CardsUnderACraftingCardKeepAgeing) {
  // The 100 s recipe outlasts the 10 s life of the cards, so no outcome gets in the way of the
  // ageing.
  AddRecipe(Recipe(0, 7, {1}, {}, 100));
  const std::vector<CardBase*> s = Stack({kShortLived, kShortLived}, kTop);
  // The card's data identifies it after it has left the board; the address is only compared.
  const CardData* below = s[0]->cData.get();
  s[1]->Craft();
  Tick(4);
  EXPECT_FLOAT_EQ(s[0]->lifeSlider->GetValue(), 4);
  EXPECT_EQ(s[1]->lifeSlider->GetValue(), 0.0f) << "a crafting card does not age";
  // Brings the lower card to 10 s and ends its life. The crafting card did not age, so it stays
  // and becomes a root.
  Tick(6);
  EXPECT_FALSE(OnBoard(below));
  EXPECT_EQ(s[1]->GetFatCard(), nullptr);
  EXPECT_EQ(board->allCards, std::vector<CardBase*>{s[1]});
}

TEST_F(CraftEngineTest, ARecipeWithoutTimeNeverCompletes) {
  AddRecipe(Recipe(0, 7, {1}, {kMaterialC}, 0));
  const std::vector<CardBase*> s = Stack({kMaterial, kAction}, kTop);
  s[1]->Craft();
  EXPECT_TRUE(s[1]->isInteract);
  // A cost time of 0 means the bar cannot fill, not that it is full at once.
  Tick(1000);
  EXPECT_TRUE(s[1]->isInteract);
  Land();
  EXPECT_TRUE(Cards(kMaterialC).empty());
}

TEST_F(CraftEngineTest, AnUnknownLogicFillsItsBarAndLeavesTheStackIdle) {
  AddRecipe(Recipe(21, 7, {1}, {kMaterialC}));
  const std::vector<CardBase*> s = Stack({kMaterial, kAction}, kTop);
  s[1]->Craft();
  // The bar runs its full 10 s, but no outcome exists for logic 21, so nothing is made and nothing
  // starts the card again.
  Tick(10);
  Land();
  EXPECT_FALSE(s[1]->isInteract);
  EXPECT_TRUE(Cards(kMaterialC).empty());
}

TEST_F(CraftEngineTest, ABattleRecipeShowsNoBar) {
  // Logic 4 is a battle: the recipe matches, but there is no crafting time to show.
  AddRecipe(Recipe(4, 7, {1}));
  const std::vector<CardBase*> s = Stack({kEnemy, kHero}, kTop);
  s[1]->Craft();
  EXPECT_FALSE(s[1]->isInteract);
  EXPECT_FALSE(BarShown(s[1]));
}

TEST_F(CraftEngineTest, DrawsOneResultCard) {
  CardBase* source = Place(kAction, kTop);
  // An empty list of ids makes no card.
  source->GetNewCard(std::vector<int>{}, {});
  source->GetNewCard(std::vector<float>{static_cast<float>(kMaterialB) + 0.9f}, {});
  // The only id has odds 0 and all the weight lies on a second place that has no id, so the draw
  // ends without a card.
  source->GetNewCard(std::vector<int>{kMaterialC}, {0.0f, 1.0f});
  // Without odds either id can come up; 20 draws must give 20 cards with both ids among them.
  for (int i = 0; i < 20; ++i) source->GetNewCard(std::vector<int>{kMaterial, kSword}, {});
  Land();
  EXPECT_EQ(Cards(kMaterialB).size(), 1u) << "float ids are truncated";
  EXPECT_TRUE(Cards(kMaterialC).empty()) << "odds past the ids name no card";
  EXPECT_EQ(Cards(kMaterial).size() + Cards(kSword).size(), 20u);
  EXPECT_FALSE(Cards(kMaterial).empty());
  EXPECT_FALSE(Cards(kSword).empty());
}

}  // namespace
}  // namespace craft_test
