#pragma once
// Crafting on the board. Whenever a stack changes, its top card matches the stack against the
// configuration's recipes in their order; the first that matches shows the card's craft bar,
// which fills with the board's scaled game time, and runs the recipe's outcome when it is full.
// Most outcomes craft again, so a stack keeps producing while it stands.
//
// The bar lives on the card (CardBase::slider, isInteract, OnInteractComplete); its value is
// kept by StopCraft, so a stopped craft resumes where it was the next time the card matches.
#include <vector>

class CardBase;
class CraftingRecipe;

class CraftEngine {
 public:
  // Only the top card of a stack crafts: a card with cards on it hands the call to its top
  // card, and a lone card crafts nothing. Nothing while the card's bar runs or the card is off
  // the board.
  static void Craft(CardBase& card);
  // Hides the bar and stops it; its value stays.
  static void StopCraft(CardBase& card);
  // Adds the scaled time to a running bar; a full bar is hidden, emptied, and its outcome runs.
  static void AdvanceCraftBar(CardBase& card, float time);

  // The first recipe with required items that the stack matches, and the cards it matched on
  // (in the order of its requiredItems); nullptr when none does. fats holds the cards below the
  // crafting card, parent first, then the crafting card itself.
  static const CraftingRecipe* FindRecipe(const std::vector<CraftingRecipe>& recipes, const CardBase& card,
                                          const std::vector<CardBase*>& fats, std::vector<CardBase*>& lockCards);

  // Draws one id (by the odds; uniformly when there are none) and creates that card at the
  // card's world position with the spawn flight and quality 0. Nothing without ids.
  static void GetNewCard(const CardBase& card, const std::vector<int>& ids, const std::vector<float>& odds);
  // The same with ids given as floats, truncated.
  static void GetNewCard(const CardBase& card, const std::vector<float>& ids, const std::vector<float>& odds);
  // Returns each card to the pool, in order.
  static void RemoveCard(const std::vector<CardBase*>& cards);
};
