#pragma once
// The outcome of one craft: what the match captured when the bar started (the recipe, the
// crafting card and the cards the recipe matched on) and the outcome its logic
// number names, run when the bar is full. An outcome consumes cards, creates cards at the
// crafting card, changes the data of the cards it names, plays its sound and, for most logics,
// crafts again so that the stack keeps producing.
//
// Cards are pooled objects: a card captured here may have left the board while the bar ran,
// and its object may even carry another card by now. Such a card is neither consumed nor asked
// to craft again; changes meant for it land on the data it had, which is off the board.
#include <memory>
#include <vector>

#include "core/CraftingRecipe.h"
#include "platform/math/Vec.h"

class CardBase;
class CardData;
class CharacterData;

class CraftOutcomes {
 public:
  // fats: the stack as matched, the cards below the crafting card parent first, then the
  // crafting card; a fight's fighters come from it.
  CraftOutcomes(CraftingRecipe recipe, CardBase* card, const std::vector<CardBase*>& lockCards,
                const std::vector<CardBase*>& fats = {});

  // Whether a logic number has an outcome to run when the bar is full: 0 to 20 but 4, the
  // battle that starts at the match itself.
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
    CardBase* card = nullptr;
    std::shared_ptr<CardData> data;
    // Still on the board as the same card.
    bool Live() const;
  };

  void Draw();              // 0
  void ConsumeAndDraw();    // 1
  void LimitedUse();        // 2
  void ConsumeAndCreate();  // 3
  void Equip();             // 5
  void Experience();        // 6
  void LearnSkill();        // 7
  void Transform();         // 8
  void RecipeGuide();       // 9
  void UseWithDrops();      // 10
  void Tame();              // 11
  void Health();            // 12
  void Explore();           // 13
  void AttributeAffix();    // 14
  void EquipmentSlot();     // 15
  void PayShop();           // 16
  void FightForReward();    // 17
  void Sale();              // 18
  void OpenChest();         // 19
  void MergeCharacters();   // 20

  const Held& L0() const;
  CharacterData& CharacterOf(const Held& held) const;
  void Consume(const Held& held) const;
  void RemoveLockCards() const;
  void CraftAgain(const Held& held) const;
  CardBase* Create(int id, int quality) const;

  CraftingRecipe recipe;
  Held x;
  std::vector<Held> lockCards;
  std::vector<Held> fats;
  // Where created cards start: the crafting card's world position when the outcome runs.
  wf::Vec3 origin;
};
