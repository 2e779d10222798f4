// From the start of the program with the shipped content: a new run's board, the hero's sheet
// opened by a double click with a piece of equipment switched on and off from its row, and a
// double click on the field, the shop and the guide button opening their own screens.
#include <gtest/gtest.h>

#include "app/GameSceneBuilder.h"
#include "board/CardBase.h"
#include "board/MainGame.h"
#include "core/CardIds.h"
#include "core/CharacterData.h"
#include "core/EquipmentData.h"
#include "core/GameManager.h"
#include "core/SeedRandom.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/PopUpView.h"
#include "presentation/RemindBoard.h"
#include "presentation/UIManager.h"
#include "screens/CharDetail.h"
#include "screens/EquipmentBoard.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/presentation/FinishedHints.h"

namespace wf::test {
namespace {

// Builds the whole program scene, then opens the board straight through the UI manager, passing
// over the screens a player goes through for a new game.
class CardScreensScenarioTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ASSERT_TRUE(UseShippedCatalog());
    // The hero's gear and sheet would call up hints over the screens played here.
    FinishedHints::MarkAll();
    root = GameSceneBuilder::Build(GameManager::version);
    StepFrames(30);
    PopUpView* menu = OpenView(View::GameMenu);
    ASSERT_NE(menu, nullptr) << "the start-up did not reach the main menu";
    menu->Close();
    root->uIManager->CreatePopupView(View::MainGame, {std::vector<int>{}});
    StepFrames(30);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the helpers below use the
    // board's instance without a check.
    ASSERT_NE(MainGame::Instance, nullptr);
  }

  // Finds the first open pop-up of that kind. A child that is active but no longer open does not
  // count, so a view that has been closed is not taken for a shown one.
  PopUpView* OpenView(View view) const {
    for (GameObject* child : root->uIManager->popupWindowParent->GetChildren()) {
      PopUpView* found = child->IsActiveSelf() ? child->GetComponent<PopUpView>() : nullptr;
      if (found != nullptr && found->viewName == view && found->IsOpen()) return found;
    }
    return nullptr;
  }
  // Gives the first match when several cards share the id, and nullptr when there is none.
  CardBase* Find(int id) const {
    const std::vector<CardBase*> cards =
        MainGame::Instance->FindCardByFunc([id](const CardData& data) { return data.id == id; });
    return cards.empty() ? nullptr : cards[0];
  }
  void DoubleClick(const CardBase* card) {
    // The point is taken once, so both clicks land on the same spot even if the card moves after
    // the first. Just two frames pass between them, to keep them one double click.
    const Vec2 at = card->WorldPosition().XY();
    Click(at);
    StepFrames(2);
    Click(at);
    StepFrames(2);
  }
  void ClickOn(GameObject* target) {
    // A failed assertion leaves this helper only; the calling test runs on with the failure
    // recorded.
    ASSERT_NE(target, nullptr);
    Click(EventSystem::LocalToDesign(*target, {0.0f, 0.0f}));
    StepFrames(2);
  }
  std::vector<std::string> Toasts() const {
    std::vector<std::string> texts;
    for (GameObject* child : root->uIManager->remindParent->GetChildren()) {
      const RemindBoard* board = child->IsActiveSelf() ? child->GetComponent<RemindBoard>() : nullptr;
      // The menu's advert button asks a cloud server for the time, and there is none here.
      if (board != nullptr && board->label->GetText().rfind("Error: ", 0) != 0) texts.push_back(board->label->GetText());
    }
    return texts;
  }

  GameManager* root = nullptr;
};

TEST_F(CardScreensScenarioTest, TheHerosSheetOpensByADoubleClickAndSwitchesEquipment) {
  CardBase* hero = Find(CardIds::Hero);
  ASSERT_NE(hero, nullptr);
  CharacterData* data = hero->GetCharacterData();
  SeedRandom seed(7);
  // The piece goes straight into the run's character, switched off, so the first click on its row
  // must turn it on. The fixed seed gives the same generator sequence on each run.
  data->equipmentDatas.emplace_back(40, 1, false, seed);

  DoubleClick(hero);
  auto* sheet = dynamic_cast<CharDetail*>(OpenView(View::CharDetail));
  ASSERT_NE(sheet, nullptr);
  // Compares addresses, not contents: the checks below read the run's data to see what the sheet's
  // toggle did.
  EXPECT_EQ(sheet->characterData.get(), data) << "the sheet edits the run's own character";

  ClickOn(sheet->GetGameObject()->FindChild("Panel/Tabs/Tab2"));
  // Gives the tab's rows time to show before they are counted.
  AdvanceSeconds(0.3f);
  // Must stop the test on failure, since the next line takes child 0 without a check.
  ASSERT_EQ(sheet->equipmentParent->GetChildCount(), 1);
  EquipmentBoard* row = sheet->equipmentParent->GetChild(0)->GetComponent<EquipmentBoard>();
  ClickOn(row->toggle->GetGameObject());
  EXPECT_TRUE(data->equipmentDatas[0].enable);
  EXPECT_EQ(sheet->equipmentQuantity->GetText(), "1/5");
  EXPECT_EQ(sheet->fetterParent->GetChildCount(), 2) << "a piece of quality 1 completes two sets";
  // The same row is clicked again, so switching a piece on must not replace its row. The second
  // click has to undo both the flag and the two sets.
  ClickOn(row->toggle->GetGameObject());
  EXPECT_FALSE(data->equipmentDatas[0].enable);
  EXPECT_EQ(sheet->fetterParent->GetChildCount(), 0);
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(CardScreensScenarioTest, EveryCardAndTheGuideButtonOpenAScreen) {
  struct Case {
    int card;
    View view;
  };
  // Each case pairs a card with the view its double click must open; the hero's sheet has its own
  // test above.
  for (const Case& c : {Case{CardIds::FirstField, View::CardDetail}, Case{CardIds::Merchant, View::SelectCard}}) {
    SCOPED_TRACE(c.card);
    CardBase* card = Find(c.card);
    ASSERT_NE(card, nullptr);
    DoubleClick(card);
    PopUpView* view = OpenView(c.view);
    ASSERT_NE(view, nullptr);
    // Closed before the next case, so that this view does not lie over the next card when it is
    // clicked.
    view->Close();
    StepFrames(2);
  }
  // The guide is opened by calling the board's method, not by a click on the screen.
  MainGame::Instance->OpenCardGuide();
  EXPECT_NE(OpenView(View::CardGuide), nullptr);
  // Sees only the toasts still active at this point, after all three screens have been opened.
  EXPECT_TRUE(Toasts().empty()) << "no screen is missing";
}

}  // namespace
}  // namespace wf::test
