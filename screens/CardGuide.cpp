/*
 * Shows the guide recipes page by page as result cards, and the recipe's formula while a card is
 * held down. DisplayView does the drawing for opening, tab changes and page turns, and records in
 * rcpDic which recipe each card stands for. The pointer handlers look the card up there, so the
 * map and the cards on the page must change together.
 */
#include "screens/CardGuide.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/ConfigManager.h"
#include "core/CraftingRecipe.h"
#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "presentation/UIManager.h"
#include "screens/Card_UI.h"

namespace {

constexpr int kCharacterTerm = 4;
constexpr int kEvolvesText = 11;
// The two values of a recipe's logic for which Formula adds an extra term.
constexpr int kAnyCharacterLogic = 3;
constexpr int kEvolutionLogic = 8;

// Every tab shows the same guide recipes: what a tab should select is not settled.
std::vector<const CraftingRecipe*> GuideRecipes() {
  // The pointers lead into the configuration's own recipe list and are kept in rcpDic, so that
  // list must not change while a page is shown.
  std::vector<const CraftingRecipe*> recipes;
  for (const CraftingRecipe& recipe : GameManager::Config().recipes) {
    if (recipe.isTheGuide) recipes.push_back(&recipe);
  }
  return recipes;
}

const std::string& CardName(const Language& pack, int id) { return pack.cards.at(static_cast<std::size_t>(id)); }

}  // namespace

void CardGuide::Init(const ViewArgs&) {
  // Opening starts at the first page again but keeps the tab chosen last time.
  currPage = 0;
  DrawText();
  DisplayView(currIdx, currPage);
}

void CardGuide::DrawText() {
  const Language::Table& texts = GameManager::instance->languageManager->GetLanguageText().cardGuide;
  title->SetText(texts.at(0));
  // Entry 0 is the title, so tab i takes entry i + 1. The loop stops at whichever list ends first.
  for (std::size_t i = 0; i < tabTexts.size() && i + 1 < texts.size(); ++i) tabTexts[i]->SetText(texts[i + 1]);
}

int CardGuide::PageCount() const {
  // Rounds up, so 17 recipes give 2.125 and thus 3 pages. The factor is one eighth and has to
  // agree with kPageSize.
  return static_cast<int>(std::ceil(static_cast<double>(GuideRecipes().size()) * 0.125));
}

// Returns 1 when the page was drawn and 0 when it is out of range, in which case the old cards
// stay. It leaves currPage alone; the caller updates it. With no recipes there are no pages, so
// every call returns 0.
int CardGuide::DisplayView(int idx, int page) {
  if (page < 0) return 0;
  currIdx = idx;
  const std::vector<const CraftingRecipe*> recipes = GuideRecipes();
  const int pages = PageCount();
  if (page > pages - 1) return 0;
  Card_UI::RecoverAll(leftContent);
  Card_UI::RecoverAll(rightContent);
  // The keys are the cards just removed, so the map is emptied with them before new cards are
  // entered.
  rcpDic.clear();
  const wf::ObjectRef<CardGuide> self = this;
  // The loop always runs over a whole page. Places past the last recipe get a card with hidden
  // content, which keeps the grid's cells filled: with 10 recipes and 8 to a page, the second page
  // shows 2 and blanks 6.
  for (int i = 0; i < kPageSize; ++i) {
    const std::size_t index = static_cast<std::size_t>(page * kPageSize + i);
    const CraftingRecipe* recipe = index < recipes.size() ? recipes[index] : nullptr;
    const int result = recipe != nullptr && !recipe->resultItems.empty() ? recipe->resultItems[0] : 0;
    Card_UI* card = Card_UI::CreateUICard(result, 0, true, i < kHalf ? leftContent : rightContent);
    if (card == nullptr) continue;
    card->Content()->SetActive(recipe != nullptr);
    if (recipe == nullptr) {
      // A blank place gets empty callbacks and no map entry, so it reacts to nothing.
      card->SetCallbacks({}, {}, {});
      continue;
    }
    rcpDic[card] = recipe;
    card->SetCallbacks(
        [self](Card_UI* c) {
          if (CardGuide* guide = self.Get()) guide->OnCardUIPointerClick(c);
        },
        [self](Card_UI* c, wf::PointerEventData& pointer) {
          if (CardGuide* guide = self.Get()) guide->OnCardUIPointerDown(c, pointer);
        },
        [self](Card_UI* c) {
          if (CardGuide* guide = self.Get()) guide->OnCardUIPointerUp(c);
        });
  }
  if (pageTx != nullptr) pageTx->SetText(std::to_string(page + 1) + "/" + std::to_string(pages));
  return 1;
}

void CardGuide::ReplaceView(int idx) {
  // Choosing the current tab again redraws nothing; another tab opens at the same page number.
  if (idx != currIdx) DisplayView(idx, currPage);
}

void CardGuide::ReplaceColor(wf::GameObject* object, wf::Color color) {
  if (wf::Image* image = object->GetComponent<wf::Image>()) image->color = color;
  if (wf::Text* caption = object->GetComponentInChildren<wf::Text>()) caption->color = color;
}

void CardGuide::FlipThePage(int type) {
  const int target = type != 0 ? currPage + 1 : currPage - 1;
  // The page number moves only after the page was drawn. On the last of 3 pages, currPage is 2,
  // target 3 is refused and 2 stays.
  if (DisplayView(currIdx, target) == 1) currPage = target;
}

void CardGuide::UpdateElement(wf::GameObject* card, bool visible) {
  Card_UI* picture = card->GetComponent<Card_UI>();
  if (picture == nullptr) return;
  if (visible) {
    picture->DisplayImage();
  } else {
    picture->HideImage();
  }
}

// Builds a line such as "A + B + C = D": the required items, then the extra term if the logic
// calls for one, then the result in colour.
std::string CardGuide::Formula(const CraftingRecipe& recipe) {
  const Language& pack = GameManager::instance->languageManager->GetLanguageText();
  const int result = recipe.resultItems.empty() ? 0 : recipe.resultItems[0];
  std::string extra;
  if (recipe.logic == kAnyCharacterLogic && recipe.mainCardType != 0) {
    extra = " + " + pack.cardGuide.at(kCharacterTerm);
  } else if (recipe.logic == kEvolutionLogic && !recipe.mainCards.empty()) {
    extra = " + " + CardName(pack, recipe.mainCards[0]) + "(" + pack.common.at(kEvolvesText) + ")";
  }
  std::string text;
  for (std::size_t i = 0; i < recipe.requiredItems.size(); ++i) {
    if (i > 0) text += " + ";
    text += CardName(pack, recipe.requiredItems[i]);
  }
  return text + extra + " = <#00BFFF>" + CardName(pack, result) + "</color>";
}

void CardGuide::OnCardUIPointerDown(Card_UI* card, wf::PointerEventData& pointer) {
  const auto found = rcpDic.find(card);
  if (found == rcpDic.end()) return;
  // The popup is remembered so that releasing the pointer can return it to the pool.
  affixDes = GameManager::instance->uIManager->CreateAffixDes(Formula(*found->second), pointer.position);
}

// The card does not matter, since at most one popup is remembered. The null test makes a second
// call harmless, and Close relies on that.
void CardGuide::OnCardUIPointerUp(Card_UI*) {
  if (affixDes == nullptr) return;
  GameManager::instance->uIManager->affixDesPool.Put(affixDes);
  affixDes = nullptr;
}

void CardGuide::OnCardUIPointerClick(Card_UI*) {}

void CardGuide::Close() {
  // A card may still be held down when the screen closes, so its popup is returned first.
  OnCardUIPointerUp(nullptr);
  Card_UI::RecoverAll(leftContent);
  Card_UI::RecoverAll(rightContent);
  rcpDic.clear();
  PopUpView::Close();
}
