// From the start of the program with the shipped content: the main menu, a new game, one
// passive skill chosen from the offer, and the board opening with the hero holding it.
#include <gtest/gtest.h>

#include "app/GameSceneBuilder.h"
#include "board/CardBase.h"
#include "board/MainGame.h"
#include "core/CardIds.h"
#include "core/CharacterData.h"
#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "presentation/PopUpView.h"
#include "presentation/UIManager.h"
#include "screens/CreateCharacter.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/presentation/FinishedHints.h"

namespace wf::test {
namespace {

// Follows one passive skill id by clicks alone, from the offer through the confirming button to
// the hero's card. The test body stores the built scene in root, and OpenView reads through it, so
// no view can be looked up before Build has run. Each step finds the open view, clicks a child of
// it by path and then lets frames or seconds pass before the next lookup.
class NewRunScenarioTest : public HeadlessTest {
 protected:
  PopUpView* OpenView(View view) const {
    for (GameObject* child : root->uIManager->popupWindowParent->GetChildren()) {
      PopUpView* found = child->IsActiveSelf() ? child->GetComponent<PopUpView>() : nullptr;
      if (found != nullptr && found->viewName == view && found->IsOpen()) return found;
    }
    return nullptr;
  }
  // ASSERT_NE returns from this helper only, so after a missing path the test itself goes on
  // without the click. The view must not be null.
  void ClickOn(PopUpView* view, std::string_view path) {
    GameObject* target = view->GetGameObject()->FindChild(path);
    ASSERT_NE(target, nullptr) << path;
    Click(EventSystem::LocalToDesign(*target, {0.0f, 0.0f}));
  }

  GameManager* root = nullptr;
};

TEST_F(NewRunScenarioTest, MenuNewGameChosenPassiveAndTheBoard) {
  ASSERT_TRUE(UseShippedCatalog());
  // A hint bubble would pause the new board.
  FinishedHints::MarkAll();
  root = GameSceneBuilder::Build(GameManager::version);
  StepFrames(30);
  PopUpView* menu = OpenView(View::GameMenu);
  ASSERT_NE(menu, nullptr) << "the start-up did not reach the main menu";
  AdvanceSeconds(1.5f);

  ClickOn(menu, "Buttons/NewGame");
  auto* offer = dynamic_cast<CreateCharacter*>(OpenView(View::CreateCharacter));
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(OpenView(View::GameMenu), nullptr);
  AdvanceSeconds(1.0f);
  // Index 1 goes with the button Choose1. Reading the id here instead of fixing one keeps the test
  // valid whichever skills are offered.
  const int chosen = root->playerData.currPassiveIds[1];
  ASSERT_GE(chosen, 0);
  ClickOn(offer, "Choose1");
  EXPECT_EQ(offer->GetSelectPassiveIds(), std::vector<int>{chosen});
  ClickOn(offer, "Bar/StartGame");
  StepFrames(10);

  EXPECT_EQ(OpenView(View::CreateCharacter), nullptr);
  ASSERT_NE(MainGame::Instance, nullptr);
  ASSERT_TRUE(MainGame::Instance->IsOpen());
  const std::vector<CardBase*> heroes =
      MainGame::Instance->FindCardByFunc([](const CardData& data) { return data.id == CardIds::Hero; });
  // Exactly one match is required before heroes[0] is read; an empty result would make that access
  // invalid.
  ASSERT_EQ(heroes.size(), 1u);
  const CharacterData* hero = heroes[0]->GetCharacterData();
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->isMain);
  EXPECT_EQ(hero->passiveSkills, std::vector<int>{chosen});
}

}  // namespace
}  // namespace wf::test
