// The card detail, the recipe guide and the equipment manual over the game's own content, with
// recipes and lists made to measure where a case needs them.
#include <gtest/gtest.h>

#include <memory>

#include "core/CardData.h"
#include "core/CardType.h"
#include "core/ConfigManager.h"
#include "core/EquipmentData.h"
#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "presentation/UIManager.h"
#include "screens/CardDetail.h"
#include "screens/CardGuide.h"
#include "screens/CardManual.h"
#include "screens/Card_UI.h"
#include "screens/FetterIcon.h"
#include "tests/screens/ScreenFixture.h"

namespace wf::test {
namespace {

// Opens the card screens over a live scene and compares their slots and texts with the language
// pack. Most tests first rewrite recipes or card values through Config, then open the view, so the
// expected ids and pages can be worked out by hand. Shown reads the ids on one half of the guide,
// and Detail opens the description of a chosen card and quality. The formula test needs no view,
// since it calls a static function.
class CardBrowserTest : public ScreenFixture {
 protected:
  // gtest constructs the fixture before it calls SetUp, so the flag is already set when the set-up
  // runs.
  CardBrowserTest() { shippedContent = true; }

  // Hands out a mutable reference even though the method is const; the tests write recipes and
  // cards through it.
  ConfigManager& Config() const { return *root->configManager; }
  const Language& Pack() const { return root->languageManager->GetLanguageText(); }
  // The id is the index into the pack's card names. An id out of range, negative ones included,
  // throws from at().
  const std::string& Name(int id) const { return Pack().cards.at(static_cast<std::size_t>(id)); }

  // Cards whose content is shown, in the order of the half's children.
  static std::vector<int> Shown(GameObject* half) {
    std::vector<int> ids;
    for (GameObject* child : half->GetChildren()) {
      Card_UI* card = child->GetComponent<Card_UI>();
      if (card != nullptr && card->Content()->IsActiveSelf()) ids.push_back(card->cId);
    }
    return ids;
  }

  CardDetail* Detail(int id, int quality) {
    auto data = std::make_shared<CardData>(id);
    data->quality = quality;
    ui->CreatePopupView(View::CardDetail, {std::shared_ptr<CardData>(data)});
    return Open<CardDetail>(View::CardDetail);
  }
};

// Ten recipes less the hidden one leave nine: results 40 to 43 on the left, 45 to 48 on the right,
// and 49 alone on the second page. FlipThePage takes 1 for forward and 0 for back.
TEST_F(CardBrowserTest, GuidePagesOfEightAndTheirEnds) {
  std::vector<CraftingRecipe> recipes;
  for (int i = 0; i < 10; ++i) {
    CraftingRecipe& recipe = recipes.emplace_back();
    recipe.id = i;
    recipe.requiredItems = {1, 3};
    // The result id tells which recipe a slot shows: i = 4 would give 44, so its absence proves
    // the recipe was left out.
    recipe.resultItems = {40 + i};
    // One recipe out of the guide.
    recipe.isTheGuide = i != 4;
  }
  Config().recipes = recipes;
  ui->CreatePopupView(View::CardGuide);
  CardGuide* guide = Open<CardGuide>(View::CardGuide);
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(Shown(guide->leftContent), (std::vector<int>{40, 41, 42, 43}));
  EXPECT_EQ(Shown(guide->rightContent), (std::vector<int>{45, 46, 47, 48}));
  // Eight entries, not nine: the map covers the recipes of the page on show, not the whole guide.
  EXPECT_EQ(guide->rcpDic.size(), 8u);

  guide->FlipThePage(1);
  EXPECT_EQ(guide->currPage, 1);
  EXPECT_EQ(Shown(guide->leftContent), std::vector<int>{49});
  EXPECT_EQ(guide->leftContent->GetChildCount(), 4) << "empty slots keep their places";
  EXPECT_TRUE(Shown(guide->rightContent).empty());
  EXPECT_EQ(guide->rightContent->GetChildCount(), 4);
  guide->FlipThePage(1);
  EXPECT_EQ(guide->currPage, 1) << "past the last page";
  guide->FlipThePage(0);
  guide->FlipThePage(0);
  EXPECT_EQ(guide->currPage, 0) << "before the first page";

  // The tab survives closing; the page does not.
  guide->ReplaceView(2);
  guide->FlipThePage(1);
  guide->Close();
  ui->CreatePopupView(View::CardGuide);
  // The pointer from before Close is used again, so this also relies on reopening bringing back
  // the same view object.
  EXPECT_EQ(guide->currIdx, 2);
  EXPECT_EQ(guide->currPage, 0);
  EXPECT_EQ(guide->leftContent->GetChildCount(), 4) << "closing put the pictures back";
}

TEST_F(CardBrowserTest, GuideFormulaNamesTheExtraTerm) {
  struct Case {
    const char* name;
    int logic;
    int mainCardType;
    // Text expected between the last required item and the equals sign. It brings its own leading
    // plus, so an empty string leaves the plain formula.
    std::string extra;
  };
  const std::vector<Case> cases = {
      {"plain", 0, 0, ""},
      {"any card, no type", 3, 0, ""},
      {"a character", 3, 1, " + " + Pack().cardGuide.at(4)},
      {"evolution", 8, 0, " + " + Name(16) + "(" + Pack().common.at(11) + ")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CraftingRecipe recipe;
    recipe.logic = c.logic;
    recipe.mainCardType = c.mainCardType;
    // Set in every case, so the first three also prove that the main card's name stays out of the
    // formula unless the logic is 8.
    recipe.mainCards = {16};
    recipe.requiredItems = {1, 3};
    recipe.resultItems = {40};
    EXPECT_EQ(CardGuide::Formula(recipe),
              Name(1) + " + " + Name(3) + c.extra + " = <#00BFFF>" + Name(40) + "</color>");
  }
}

// Nineteen materials and one character make twenty values. With the character dropped, nineteen
// remain: nine on each half of the first page and one on the second.
TEST_F(CardBrowserTest, ManualListsOnlyEquipmentInPagesOfEighteen) {
  std::vector<float> list;
  for (const Card& card : Config().cards) {
    if (card.type == static_cast<int>(CardType::Material) && list.size() < 19) list.push_back(static_cast<float>(card.id));
  }
  ASSERT_EQ(list.size(), 19u);
  // At index 3 the character stands where the fourth slot would take its card, so child 3 must
  // show list[4] instead.
  list.insert(list.begin() + 3, 16.0f);
  Config().cards[CardManual::kListCard].values = list;

  ui->CreatePopupView(View::CardManual);
  CardManual* manual = Open<CardManual>(View::CardManual);
  ASSERT_NE(manual, nullptr);
  EXPECT_EQ(manual->leftContent->GetChildCount(), 9);
  EXPECT_EQ(manual->rightContent->GetChildCount(), 9);
  EXPECT_EQ(manual->leftContent->GetChild(3)->GetComponent<Card_UI>()->cId, static_cast<int>(list[4]))
      << "the character among the values is skipped";
  manual->FlipThePage(1);
  EXPECT_EQ(manual->currPage, 1);
  EXPECT_EQ(manual->leftContent->GetChildCount(), 1);
  // Unlike the guide, which keeps four children on each half, the manual has no children for empty
  // places.
  EXPECT_EQ(manual->rightContent->GetChildCount(), 0);
  manual->FlipThePage(1);
  EXPECT_EQ(manual->currPage, 1);

  Card_UI* last = manual->leftContent->GetChild(0)->GetComponent<Card_UI>();
  manual->OnCardUIPointerClick(last);
  CardDetail* detail = Open<CardDetail>(View::CardDetail);
  ASSERT_NE(detail, nullptr);
  // The only card on the second page is the nineteenth material, which is the last value of the
  // list.
  EXPECT_EQ(detail->cardData->id, static_cast<int>(list.back()));
  EXPECT_EQ(detail->cardData->quality, 0);
}

// Each part edits a card in the live configuration before opening its detail, and closes the view
// before the next part opens it again for another card.
TEST_F(CardBrowserTest, DetailDescribesChestsEquipmentAndAttributeItems) {
  Card& chest = Config().cards.at(31);
  chest.type = static_cast<int>(CardType::Chest);
  // For a chest the values are card ids: 3 and 7 must appear as those cards' names, joined by a
  // full-width comma.
  chest.values = {3, 7};
  CardDetail* detail = Detail(31, 0);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->description->GetText(), Pack().common.at(1) + Name(3) + "，" + Name(7));
  EXPECT_FALSE(detail->fetterIcons->IsActiveSelf());
  detail->Close();

  Card& sword = Config().cards.at(40);
  // Id 0 is a real entry here, not a mark for none, so both 0 and 17 must get an icon.
  sword.values2 = {0, 17};
  detail = Detail(40, 3);
  EXPECT_TRUE(detail->fetterIcons->IsActiveSelf());
  EXPECT_TRUE(detail->fetterPoolTx->GetGameObject()->IsActiveSelf());
  std::vector<int> shown;
  for (GameObject* slot : detail->fetterIcons->GetChildren()) {
    if (slot->IsActiveSelf()) shown.push_back(slot->GetComponent<FetterIcon>()->currId);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 17}));
  // The same quality 3 given to Detail goes into the conversion, so the text must show the
  // converted values.
  const AffixValue affix = EquipmentData::ConvertRealValues(sword.values, 3);
  EXPECT_EQ(detail->description->GetText(), root->GetAffixDes(affix.id, affix.values));
  detail->Close();

  Card& tonic = Config().cards.at(105);
  // At quality 2 the text must hold 12 rather than the raw 4, so the amount depends on quality.
  // The second value, 1, selects the property name.
  tonic.values = {4, 1};
  detail = Detail(105, 2);
  const std::string text = detail->description->GetText();
  EXPECT_NE(text.find("12"), std::string::npos) << text;
  EXPECT_NE(text.find(Pack().property.at(1)), std::string::npos) << text;
  detail->Close();

  // Without the second value there is no property to name, and the description must come out
  // empty.
  tonic.values = {4};
  detail = Detail(105, 2);
  EXPECT_EQ(detail->description->GetText(), "");
}

// Goes through the menu's own button instead of CreatePopupView. The empty toast list shows that
// the click raised no message besides opening the view.
TEST_F(CardBrowserTest, TheMenuOpensTheManual) {
  AdvanceSeconds(1.5f);
  ClickChild(OpenView(View::GameMenu), "Buttons/MoreButtons/CardManual");
  StepFrames(2);
  EXPECT_NE(OpenView(View::CardManual), nullptr);
  EXPECT_TRUE(ToastTexts().empty());
}

}  // namespace
}  // namespace wf::test
