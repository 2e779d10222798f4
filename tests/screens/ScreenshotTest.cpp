/*
 * Opens the game's screens over the shipped content, once per language pack, and saves a picture
 * of them to check that they are not blank. SetUp starts the game through ScreenFixture and then
 * switches to the language given by the test parameter, so a test begins with the main menu open
 * in that language. A test opens its view through ui, advances the clock until the view has
 * settled and calls Shoot, which turns on the offscreen renderer, draws a frame and saves it. The
 * menu, passive offer and game over tests then pass their labels to ExpectLabelsInPlace, after the
 * picture has been drawn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board/MainGame.h"
#include "core/BusinessData.h"
#include "core/CardData.h"
#include "core/CharacterData.h"
#include "core/SeedRandom.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "presentation/UIManager.h"
#include "screens/CharDetail.h"
#include "screens/CreateCharacter.h"
#include "screens/DebugDetail.h"
#include "screens/GameMenu.h"
#include "screens/GameOver.h"
#include "screens/OptionButtonGroup.h"
#include "tests/screens/ScreenFixture.h"

namespace wf::test {
namespace {

// The screens are played without drawing and drawn once when they have settled: offscreen
// frames are slow in sanitizer builds.
class ScreenshotTest : public ScreenFixture, public ::testing::WithParamInterface<int> {
 protected:
  // Set in the constructor because the base SetUp already starts the game; by the time the SetUp
  // below regains control the content has been chosen.
  ScreenshotTest() { shippedContent = true; }

  void SetUp() override {
    ScreenFixture::SetUp();
    // The parameter is the pack id, 0 for zh and 1 for en. The main menu is already open here, so
    // the MainMenu picture also depends on the switch redrawing an open screen.
    root->languageManager->SetLanguageId(GetParam());
  }

  // Keeps the picture in the temporary folder for a look and checks it is not one flat colour.
  void Shoot(const std::string& name) {
    UseOffscreenRenderer();
    // The renderer comes on just before this step, so at least one frame has to be drawn before
    // there is a picture to save.
    StepFrames(1);
    const std::string language = GetParam() == 0 ? "zh" : "en";
    // The language is part of the file name, so the two runs of a test do not overwrite each
    // other: wf_menu_zh.png and wf_menu_en.png. A failed ASSERT leaves Shoot but not the test that
    // called it.
    ASSERT_TRUE(SaveScreenshot(std::filesystem::temp_directory_path() / ("wf_" + name + "_" + language + ".png")));
    EXPECT_GT(SamplesUnlikeTheCorner(), 20) << name << " looks blank";
  }

  // Each label shows its text inside its own rectangle, and no two of them are drawn one over
  // the other.
  void ExpectLabelsInPlace(const std::vector<Text*>& labels) {
    std::vector<GameObject*> parts;
    for (Text* label : labels) {
      // A null label ends this helper before anything is measured; the calling test goes on.
      ASSERT_NE(label, nullptr);
      EXPECT_FALSE(label->GetText().empty()) << label->GetGameObject()->GetName();
      parts.push_back(label->GetGameObject());
    }
    // The result runs parallel to parts: drawn[i] belongs to labels[i], and an empty optional
    // means that no area was found for that label.
    const std::vector<std::optional<DrawnArea>> drawn = DrawnAreas(parts);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      SCOPED_TRACE(parts[i]->GetName());
      // Outlines and shadows reach a little past the rectangle.
      EXPECT_TRUE(DrawnOver(drawn[i], DesignRect(*parts[i]), 8.0f, 0.05f));
      // With j below i a pair is compared once, so four labels give six comparisons. A label
      // without an area is left out here.
      for (std::size_t j = 0; j < i; ++j) {
        if (drawn[i] && drawn[j]) {
          EXPECT_FALSE(drawn[i]->box.Overlaps(drawn[j]->box)) << "over " << parts[j]->GetName();
        }
      }
    }
  }
};

TEST_P(ScreenshotTest, MainMenu) {
  AdvanceSeconds(1.5f);
  Shoot("menu");
  const GameMenu* menu = Open<GameMenu>(View::GameMenu);
  ASSERT_NE(menu, nullptr);
  // No saved run: no way to continue one.
  EXPECT_FALSE(menu->continueGameTt->GetGameObject()->IsActiveInHierarchy());
  ExpectLabelsInPlace({menu->gameName, menu->newGameTt, menu->settingTt, menu->versionTx});
}

TEST_P(ScreenshotTest, PassiveOffer) {
  OpenView(View::GameMenu)->Close();
  ui->CreatePopupView(View::CreateCharacter);
  AdvanceSeconds(1.0f);
  Shoot("offer");
  const auto* offer = dynamic_cast<CreateCharacter*>(FindObject("CreateCharacter")->GetComponent<PopUpView>());
  ASSERT_NE(offer, nullptr);
  ExpectLabelsInPlace({offer->tip, offer->gemAmount, offer->reRnd, offer->startGame});
}

TEST_P(ScreenshotTest, GameOver) {
  // The board is put together by hand, without the MainGame view, and OnCreate is called directly.
  // Day and time are set before the game over screen opens because it shows the run's figures when
  // it is created.
  GameObject* boardObject = GameObject::CreateUI("Board", ui->battleParent);
  MainGame* board = boardObject->AddComponent<MainGame>();
  board->OnCreate();
  board->SetDay(6);
  board->SetGameTime(75.0f);
  ui->CreatePopupView(View::GameOver, {1.0f, 1});
  AdvanceSeconds(1.5f);
  Shoot("gameover");
  const auto* over = dynamic_cast<GameOver*>(FindObject("GameOver")->GetComponent<PopUpView>());
  ASSERT_NE(over, nullptr);
  // The screen shows one more than the day that was set: SetDay(6) reads as 7.
  EXPECT_EQ(over->dayNum->GetText(), "7");
  ExpectLabelsInPlace({over->dayNum, over->gemTx, over->backText});
  // Instance is static and outlives this test, so it is cleared to keep a later test from finding
  // this board.
  MainGame::Instance = nullptr;
}

TEST_P(ScreenshotTest, Settings) {
  ui->CreatePopupView(View::GameSetting);
  AdvanceSeconds(0.5f);
  Shoot("settings");
}

TEST_P(ScreenshotTest, LanguagePicker) {
  // std::any keeps the exact type it is given. The title is wrapped in std::string because a bare
  // literal would be stored as a const char*.
  ui->CreatePopupView(View::SelectLanguage, {std::any{}, std::vector<float>{0, 1}, std::string("Language")});
  AdvanceSeconds(0.5f);
  Shoot("language");
}

TEST_P(ScreenshotTest, Nickname) {
  ui->CreatePopupView(View::NameChange);
  AdvanceSeconds(0.5f);
  Shoot("nickname");
}

TEST_P(ScreenshotTest, CardDetail) {
  auto sword = std::make_shared<CardData>(42);
  sword->quality = 3;
  ui->CreatePopupView(View::CardDetail, {std::shared_ptr<CardData>(sword)});
  AdvanceSeconds(0.5f);
  Shoot("carddetail");
}

TEST_P(ScreenshotTest, CardGuide) {
  ui->CreatePopupView(View::CardGuide);
  AdvanceSeconds(0.5f);
  Shoot("cardguide");
}

TEST_P(ScreenshotTest, CardManual) {
  ui->CreatePopupView(View::CardManual);
  AdvanceSeconds(0.5f);
  Shoot("cardmanual");
}

// The hero with two skills and four pieces of equipment, two of them switched on.
std::shared_ptr<CharacterData> Hero() {
  auto hero = std::make_shared<CharacterData>(16);
  hero->isMain = true;
  hero->exp = 12.5f;
  hero->skillDatas.emplace_back(1, 5);
  hero->skillDatas.emplace_back(2, 2);
  // The fixed seed gives the equipment the same random draws on each call, so pictures from
  // different runs can be compared.
  SeedRandom seed(3);
  hero->equipmentDatas.emplace_back(40, 1, true, seed);
  hero->equipmentDatas.emplace_back(42, 4, true, seed);
  hero->equipmentDatas.emplace_back(41, 2, false, seed);
  hero->equipmentDatas.emplace_back(44, 0, false, seed);
  hero->passiveSkills = {2, 5, 7};
  return hero;
}

TEST_P(ScreenshotTest, CharacterSheetTabs) {
  for (int tab = 0; tab < 4; ++tab) {
    SCOPED_TRACE(tab);
    // Each tab gets a new sheet with a new hero, closed again at the end of the round, so nothing
    // shown on one page carries over to the next.
    PopUpView* view = ui->CreatePopupView(View::CharDetail, {Hero()});
    ASSERT_NE(view, nullptr);
    auto* sheet = dynamic_cast<CharDetail*>(view);
    // No tab is clicked here, so the strip and the page are both told which tab is meant;
    // otherwise the marked tab and the page shown could differ.
    sheet->tabs->SetDefaultPos(tab);
    sheet->ReplaceView(tab);
    // The first picture's wait lets the icons load; later ones are drawn at once.
    if (tab == 0) AdvanceSeconds(0.3f);
    StepFrames(2);
    Shoot("chardetail" + std::to_string(tab));
    view->Close();
  }
}

TEST_P(ScreenshotTest, ShopGoods) {
  auto shop = std::make_shared<BusinessData>(139, 3, nullptr);
  // An amount of 0 marks goods index 2 as sold out. It is set before the view opens, so the first
  // drawing already shows it.
  shop->goods[2].amount = 0;
  shop->refreshCount = 1;
  ui->CreatePopupView(View::SelectCard, {std::any{}, shop});
  AdvanceSeconds(0.5f);
  Shoot("shop");
}

TEST_P(ScreenshotTest, DeveloperList) {
  PopUpView* view = ui->CreatePopupView(View::DebugDetail);
  AdvanceSeconds(0.3f);
  Shoot("debug_passive");
  // The same open view is refilled for the second and third picture; the single frame stepped in
  // Shoot is what draws the new list.
  dynamic_cast<DebugDetail*>(view)->DisplayAllEquipment();
  Shoot("debug_equipment");
  dynamic_cast<DebugDetail*>(view)->DisplayAllFetter();
  Shoot("debug_fetter");
}

// The values are language pack ids. Shoot files anything but 0 as "en", so a third pack would also
// need its own suffix there.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenshotTest, ::testing::Values(0, 1));

}  // namespace
}  // namespace wf::test
