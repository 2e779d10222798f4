#pragma once
// The outcome of one craft: what the match captured when the bar started (the recipe, the
// crafting card and the cards the recipe matched on) and the outcome its logic
// number names, run when the bar is full. An outcome consumes cards, creates cards at the
// crafting card, changes the data of the cards it names, plays its sound and, for most logics,
// crafts again so that the stack keeps producing.
//
// An outcome may run long after the match (when the bar is full, or at a battle's victory), so
// it owns what it reads: a copy of the recipe, each card's data, and the cards by weak reference.
// Cards are pooled objects: a card captured here may have left the board meanwhile, and its
// object may even carry another card by now. Such a card is neither consumed nor asked to craft
// again; changes meant for it land on the data it had, which is off the board.
#include <array>
#include <memory>
#include <vector>

#include "core/CraftingRecipe.h"
#include "core/RecipeLogic.h"
#include "platform/math/Vec.h"
#include "platform/scene/ObjectRef.h"

class CardBase;
class CardData;
class CharacterData;

class CraftOutcomes {
 public:
  // fats: the stack as matched, the cards below the crafting card parent first, then the
  // crafting card; a fight's fighters come from it.
  CraftOutcomes(CraftingRecipe recipe, CardBase* card, const std::vector<CardBase*>& lockCards,
                const std::vector<CardBase*>& fats = {});

  // Whether a logic number has an outcome to run when the bar is full: every RecipeLogic but
  // Battle, which starts at the match itself.
  static bool HasOutcome(int logic);

  // Runs the outcome of the recipe's logic. Configuration that does not fit the recipe (a
  // missing value, a card of the wrong kind) stops the outcome where it stands, logged.
  void Run();

  // A won fight of logic 17: the lock cards give way to the reward the first of them names, at
  // the crafting card, or where it stood when the fight began if it has left the board.
  void FightVictory();

 private:
  // A captured card with the data it held at the match.
  struct Held {
    wf::ObjectRef<CardBase> card;
    std::shared_ptr<CardData> data;
    // Still on the board as the same card.
    bool Live() const;
  };

  using Handler = void (CraftOutcomes::*)();
  // The handler of each RecipeLogic, by its number; none for Battle.
  static const std::array<Handler, kRecipeLogicCount> kHandlers;

  void Draw();
  void ConsumeAndDraw();
  void LimitedUse();
  void ConsumeAndCreate();
  void Equip();
  void Experience();
  void LearnSkill();
  void Transform();
  void RecipeGuide();
  void UseWithDrops();
  void Tame();
  void Health();
  void Explore();
  void AttributeAffix();
  void EquipmentSlot();
  void PayShop();
  void FightForReward();
  void Sale();
  void OpenChest();
  void MergeCharacters();

  const Held& L0() const;
  CharacterData& CharacterOf(const Held& held) const;
  void Consume(const Held& held) const;
  void RemoveLockCards() const;
  void CraftAgain(const Held& held) const;
  CardBase* Create(int id, int quality) const;
  // The eruption effect where the crafting card stands, or stood before it was consumed.
  void Erupt() const;

  // The crafting card; its object is live when the bar fills, but may be gone by a victory.
  CardBase& Crafter() const;
  // Where created cards start and effects show: the crafting card's place, taken anew when it
  // is live.
  void TakeOrigin();

  CraftingRecipe recipe;
  Held x;
  std::vector<Held> lockCards;
  // The stack as matched, parent first, the crafting card last: a fight's fighters.
  std::vector<Held> fats;
  // Where created cards start (see TakeOrigin).
  wf::Vec3 origin;
  // The same place in the effects' world units.
  wf::Vec3 effectOrigin;
};
