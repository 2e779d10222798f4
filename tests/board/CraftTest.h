#pragma once
// Fixture of the crafting tests: the board fixture's board, opened empty and paused so that
// only Tick moves craft and life bars while frames still fly and land spawned cards. Each test
// writes the recipes it needs; the card records below give the outcomes their values.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/CraftEngine.h"
#include "core/CraftingRecipe.h"
#include "platform/services/Random.h"
#include "platform/ui/Slider.h"
#include "tests/board/BoardFixture.h"

namespace craft_test {

using namespace board_test;

// Card roles of the crafting tests, beside the board fixture's.
enum CraftId : int {
  kOtherChestContent = 2,
  kCurrency = 12,
  kLevelGift = 31,
  kPotion = 80,       // Consumable: 5 hit points
  kExpBook = 81,      // Consumable: 20 experience
  kSlotItem = 82,
  kPayment = 83,      // Consumable: pays 5
  kKey = 84,
  kNewForm = 85,      // Player of attribute 1
  kQuarry = 86,       // a source whose drops (7) come with a limit of 2
  kSword = 87,        // Material: flat 7 Power, scaled by quality
  kTrophy = 88,       // the reward of a won fight: card 7
  kAttributeItem = 105,  // Consumable: 4 Def
  kEvolutionGift = 115,
};

inline constexpr wf::Vec2 kTop{-500.0f, 300.0f};
inline constexpr float kCostTime = 10.0f;

inline CraftingRecipe Recipe(int logic, int requireType, std::vector<int> required, std::vector<int> results = {},
                             float costTime = kCostTime) {
  CraftingRecipe recipe;
  recipe.logic = logic;
  recipe.requireType = requireType;
  recipe.requiredItems = std::move(required);
  recipe.resultItems = std::move(results);
  recipe.costTime = costTime;
  return recipe;
}

// Crafted only when this card's id crafts.
inline CraftingRecipe By(int mainId, CraftingRecipe recipe) {
  recipe.mainCardType = 2;
  recipe.mainCards = {mainId};
  return recipe;
}

// Seeds the platform generator so that its next uniform value lies above 0.5 or not.
inline void SeedNextValue(bool above) {
  for (unsigned seed = 1;; ++seed) {
    wf::Random::Seed(seed);
    if ((wf::Random::Value() > 0.5f) == above) {
      wf::Random::Seed(seed);
      return;
    }
  }
}

class CraftTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    ConfigManager& config = *root->configManager;
    config.recipes.clear();
    const auto set = [&config](int id, CardType type, std::vector<float> values, std::vector<float> values2 = {},
                               std::vector<float> values3 = {}) {
      Card& card = config.cards.at(static_cast<std::size_t>(id));
      card.type = static_cast<int>(type);
      card.values = std::move(values);
      card.values2 = std::move(values2);
      card.values3 = std::move(values3);
    };
    set(kPotion, CardType::Consumable, {5});
    set(kExpBook, CardType::Consumable, {20});
    set(kPayment, CardType::Consumable, {5});
    set(kNewForm, CardType::Player, {1, 1});
    set(kQuarry, CardType::Material, {}, {kMaterialC}, {2});
    set(kSword, CardType::Material, {2, 0, 7, 0}, {4});
    set(kTrophy, CardType::Material, {kMaterialC});
    set(kAttributeItem, CardType::Consumable, {4, 1});
    set(kSkill, CardType::Skill, {3});
    set(kEvent, CardType::Event, {5}, {kMaterialB, kMaterialC}, {2});
    set(kChest, CardType::Chest, {1, 12});
    set(51, CardType::Chest, {13});
    set(kField, CardType::Field, {kMaterialB, kMaterialC}, {1, 0}, {1, 1});
    Attribute& form = config.attributes.emplace_back();
    form.id = 1;
    form.passiveSkills = {2, 3};
    root->languageManager->datas[0].remind = {"", "装备栏已满"};

    OpenEmptyBoard();
    board->SetIsPaused(true);
  }

  ConfigManager& Config() { return *root->configManager; }

  CraftingRecipe& AddRecipe(CraftingRecipe recipe) {
    recipe.id = static_cast<int>(Config().recipes.size());
    return Config().recipes.emplace_back(std::move(recipe));
  }

  // One time event of the board with this much scaled game time.
  void Tick(float seconds) { board->OnTimeUpdated.Raise(seconds); }

  // Lets spawned cards land (their flight takes 0.3 s) and loaded sounds play.
  void Land() { StepFrames(30); }

  // Completes the craft of a stack's top card, lets its cards land and its sounds play.
  void Complete(const std::vector<CardBase*>& stack) {
    stack.back()->Craft();
    ASSERT_TRUE(stack.back()->isInteract);
    Tick(kCostTime);
    Land();
  }

  // Every card on the board with this id, flying ones excepted.
  std::vector<CardBase*> Cards(int id) const {
    return board->FindCardByFunc([id](const CardData& data) { return data.id == id; });
  }

  // The cards on the board whose data are not among these.
  std::vector<CardBase*> CreatedCards(const std::vector<const CardData*>& known) const {
    return board->FindCardByFunc(
        [&known](const CardData& d) { return std::find(known.begin(), known.end(), &d) == known.end(); });
  }

  bool OnBoard(const CardData* data) const {
    return !board->FindCardByFunc([data](const CardData& d) { return &d == data; }).empty();
  }

  // The cards on the board whose data are not among these, by id.
  std::multiset<int> CreatedBesides(const std::vector<const CardData*>& known) const {
    std::multiset<int> ids;
    for (const CardBase* card : CreatedCards(known)) ids.insert(card->cData->id);
    return ids;
  }

  // Sounds played so far, the spawn sound of created cards left out.
  std::vector<std::string> OutcomeSounds() const {
    std::vector<std::string> sounds = PlayedClips();
    std::erase(sounds, "CardSpawn");
    return sounds;
  }

  static float Progress(const CardBase* card) { return card->slider->GetValue(); }
  static bool BarShown(const CardBase* card) { return card->slider->GetGameObject()->IsActiveSelf(); }
};

}  // namespace craft_test
