/*
 * Turns a stack of cards into a running craft and finishes it when its time is up. Craft collects
 * the stack, FindRecipe picks a recipe and the matched cards, and the outcome is stored as a
 * callback on the crafting card. AdvanceCraftBar later fills the bar and runs that callback, which
 * may call Craft again. The state lives on the card: isInteract blocks a second match while a bar
 * runs, so it must be cleared before a new craft can start.
 */
#include "board/CraftEngine.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "board/CardBase.h"
#include "board/CraftOutcomes.h"
#include "board/MainGame.h"
#include "core/CardData.h"
#include "core/ConfigManager.h"
#include "core/CraftingRecipe.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/RecipeLogic.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Random.h"
#include "platform/ui/Slider.h"
#include "presentation/EffectManager.h"

namespace {

// mainCardType: what mainCards holds.
constexpr int kMainByType = 1;
constexpr int kMainById = 2;

// requireType: how the rest of the stack is matched.
constexpr int kWholeStack = 0;
constexpr int kParentId = 1;
constexpr int kParentType = 2;
constexpr int kTypeAnywhere = 3;
constexpr int kIdAnywhere = 4;

bool Holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// A mainCardType other than these two accepts any crafting card.
bool PassesMainTest(const CraftingRecipe& recipe, const CardData& data) {
  if (recipe.mainCardType == kMainByType) return Holds(recipe.mainCards, data.type);
  if (recipe.mainCardType == kMainById) return Holds(recipe.mainCards, data.id);
  return true;
}

// Each card of the stack serves at most one required id; the crafting card may serve one.
bool MatchWholeStack(const CraftingRecipe& recipe, const std::vector<CardBase*>& fats,
                     std::vector<CardBase*>& lockCards) {
  // A recipe that tests the crafting card through mainCards does not count it again here: a stack
  // of three then needs two required ids, otherwise three. The subtraction cannot wrap below zero,
  // as FindRecipe turns away stacks of fewer than two cards.
  const std::size_t counted = fats.size() - (recipe.mainCardType != 0 ? 1 : 0);
  if (counted != recipe.requiredItems.size()) return false;
  // Erasing each hit from a copy makes a duplicate id need two cards. The crafting card sits last,
  // so it serves an id when no card below it is left that does.
  std::vector<CardBase*> left = fats;
  for (int required : recipe.requiredItems) {
    const auto found =
        std::find_if(left.begin(), left.end(), [required](const CardBase* c) { return c->cData->id == required; });
    if (found == left.end()) return false;
    lockCards.push_back(*found);
    left.erase(found);
  }
  return true;
}

bool MatchAnywhere(const std::vector<CardBase*>& fats, int wanted, bool byType, std::vector<CardBase*>& lockCards) {
  const auto found = std::find_if(fats.begin(), fats.end(), [wanted, byType](const CardBase* c) {
    return (byType ? c->cData->type : c->cData->id) == wanted;
  });
  if (found == fats.end()) return false;
  lockCards.push_back(*found);
  return true;
}

// Relies on FindRecipe for a stack of at least two cards and a non-empty requiredItems, since both
// front() calls are unchecked. A failed match may leave cards in lockCards.
bool Matches(const CraftingRecipe& recipe, const CardBase& card, const std::vector<CardBase*>& fats,
             std::vector<CardBase*>& lockCards) {
  if (!PassesMainTest(recipe, *card.cData)) return false;
  CardBase* parent = fats.front();
  switch (recipe.requireType) {
    case kWholeStack:
      return MatchWholeStack(recipe, fats, lockCards);
    case kParentId:
    case kParentType: {
      const int wanted = recipe.requireType == kParentId ? parent->cData->id : parent->cData->type;
      if (!Holds(recipe.requiredItems, wanted)) return false;
      lockCards.push_back(parent);
      return true;
    }
    case kTypeAnywhere:
    case kIdAnywhere:
      // Just the first entry of requiredItems is looked for, and the crafting card itself can be
      // the hit.
      return MatchAnywhere(fats, recipe.requiredItems.front(), recipe.requireType == kTypeAnywhere, lockCards);
    // An unlisted requireType matches with no locked card, so an outcome that reads L0 then
    // throws.
    default:
      return true;
  }
}

}  // namespace

const CraftingRecipe* CraftEngine::FindRecipe(const std::vector<CraftingRecipe>& recipes, const CardBase& card,
                                              const std::vector<CardBase*>& fats, std::vector<CardBase*>& lockCards) {
  if (fats.size() < 2) return nullptr;
  for (const CraftingRecipe& recipe : recipes) {
    if (recipe.requiredItems.empty()) continue;
    // Drops what a half-matched recipe before this one may have left behind.
    lockCards.clear();
    if (Matches(recipe, card, fats, lockCards)) return &recipe;
  }
  lockCards.clear();
  return nullptr;
}

void CraftEngine::Craft(CardBase& card) {
  // A card on its way back to the pool matches nothing: it would key a craft or a battle by a
  // card about to carry another.
  if (card.isInteract || card.IsRecovering() || !card.GetGameObject()->IsActiveInHierarchy() || card.cData == nullptr) {
    return;
  }
  if (card.GetChildCard() != nullptr) {
    card.TopCard()->Craft();
    return;
  }
  std::vector<CardBase*> fats = card.GetAllFathers();
  if (fats.empty()) return;
  fats.push_back(&card);

  std::vector<CardBase*> lockCards;
  const CraftingRecipe* recipe = FindRecipe(GameManager::Config().recipes, card, fats, lockCards);
  if (recipe == nullptr || card.slider == nullptr) return;

  card.slider->GetGameObject()->SetActive(true);
  card.isInteract = true;
  // The value is kept: a craft stopped earlier on this stack resumes where it was.
  card.slider->SetRange(0.0f, recipe->costTime);
  // Keeps a callback left over from a stopped craft from running for this recipe.
  card.OnInteractComplete = nullptr;
  if (recipe->logic == static_cast<int>(RecipeLogic::Battle)) {
    // The whole stack, this card included, fights the battle keyed by this card; no bar remains.
    StopCraft(card);
    // StopCraft has to come first: it also stops a crafted battle of this card, and called later
    // it would be aimed at the one started here.
    if (MainGame::Instance != nullptr) MainGame::Instance->StartBattle(&card, fats, nullptr, 0);
    return;
  }
  // A logic without a handler still fills the bar, which then empties with nothing to run.
  if (!CraftOutcomes::HasOutcome(recipe->logic)) return;
  auto outcome = std::make_shared<CraftOutcomes>(*recipe, &card, lockCards, fats);
  card.OnInteractComplete = [outcome] { outcome->Run(); };
}

void CraftEngine::StopCraft(CardBase& card) {
  if (card.slider != nullptr) card.slider->GetGameObject()->SetActive(false);
  card.isInteract = false;
  if (MainGame::Instance != nullptr) MainGame::Instance->battles.StopCraftedBattle(&card);
}

void CraftEngine::AdvanceCraftBar(CardBase& card, float time) {
  if (!card.isInteract || card.slider == nullptr) return;
  card.slider->SetValue(card.slider->GetValue() + time);
  if (card.slider->GetNormalizedValue() < 1.0f) return;
  EffectManager::Show(VFXType::WhiteSmoke, card.EffectPosition());
  // Cleared before the outcome runs, because Craft returns at once while it is set.
  card.isInteract = false;
  card.slider->GetGameObject()->SetActive(false);
  card.slider->SetValue(0.0f);
  // Taken out first: the outcome usually crafts again, which sets a new one on this card.
  std::function<void()> outcome = std::move(card.OnInteractComplete);
  card.OnInteractComplete = nullptr;
  // Comes last, since the outcome may return this card to the pool.
  if (outcome) outcome();
}

void CraftEngine::GetNewCard(const CardBase& card, const std::vector<int>& ids, const std::vector<float>& odds) {
  if (ids.empty() || MainGame::Instance == nullptr) return;
  const int index = odds.empty() ? wf::Random::Range(0, static_cast<int>(ids.size()))
                                 : GameManager::GetRandomQuality(odds, nullptr);
  // Odds longer than the ids can name a missing result: nothing is made then.
  if (index < 0 || static_cast<std::size_t>(index) >= ids.size()) return;
  MainGame::Instance->CreateNewCardById(ids[static_cast<std::size_t>(index)], card.WorldPosition(), true, 0);
}

void CraftEngine::GetNewCard(const CardBase& card, const std::vector<float>& ids, const std::vector<float>& odds) {
  std::vector<int> whole;
  whole.reserve(ids.size());
  for (float id : ids) whole.push_back(TruncToInt(id));
  GetNewCard(card, whole, odds);
}

void CraftEngine::RemoveCard(const std::vector<CardBase*>& cards) {
  for (CardBase* card : cards) {
    if (card != nullptr) card->Recover();
  }
}
