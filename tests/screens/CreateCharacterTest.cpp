/*
 * Checks the offer of four passives made before a run, from the first draw to the start of the
 * game. The offer lives in the player data and the saved profile, not in the screen, so the tests
 * compare the two and look at the screen for prices, toggles and rows. Gems pay for rerolls, and
 * SetGem adds to the balance instead of replacing it, which the amounts below rely on. A chosen
 * passive is kept through a reroll while the other slots are drawn anew.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/UIManager.h"
#include "presentation/Warning.h"
#include "screens/CreateCharacter.h"
#include "screens/PassiveBoard.h"
#include "tests/screens/ScreenFixture.h"

namespace wf::test {
namespace {

class CreateCharacterTest : public ScreenFixture {
 protected:
  CreateCharacter* OpenOffer() {
    return dynamic_cast<CreateCharacter*>(ui->CreatePopupView(View::CreateCharacter));
  }
  // Returned by value, so an offer kept before a reroll stays as it was.
  std::array<int, 4> Offer() const { return root->playerData.currPassiveIds; }
  void ExpectDistinctGoodOffer() const {
    const std::array<int, 4> offer = Offer();
    EXPECT_EQ(std::set<int>(offer.begin(), offer.end()).size(), 4u);
    for (int id : offer) {
      // The check comes before the lookup because a slot without a passive holds -1, which as a
      // size_t would be far out of range.
      ASSERT_GE(id, 0);
      EXPECT_TRUE(root->configManager->passiveSkills.at(static_cast<std::size_t>(id)).isGood) << id;
    }
  }
};

TEST_F(CreateCharacterTest, FirstOpeningDrawsFourDistinctGoodPassivesThatSurviveLeaving) {
  CreateCharacter* screen = OpenOffer();
  ASSERT_NE(screen, nullptr);
  ExpectDistinctGoodOffer();
  const std::array<int, 4> first = Offer();
  EXPECT_EQ(GameManager::ReadProfile().currPassiveIds, first) << "the fresh offer is saved";
  EXPECT_EQ(screen->gemAmount->GetText(), "100<sprite name=\"1\">");

  // Leaving for the menu and coming back must not serve as a free reroll: the same four ids and
  // the same price are expected.
  screen->BackGameMenu();
  EXPECT_NE(OpenView(View::GameMenu), nullptr);
  screen = OpenOffer();
  EXPECT_EQ(Offer(), first);
  EXPECT_EQ(screen->gemAmount->GetText(), "100<sprite name=\"1\">");
}

TEST_F(CreateCharacterTest, EveryDrawIsDistinctAcrossManyRerolls) {
  CreateCharacter* screen = OpenOffer();
  // The price goes up with rerolls, from 100 to 150 after the first, so the balance is made large.
  root->playerData.SetGem(1000000);
  for (int i = 0; i < 40; ++i) {
    screen->Reroll();
    ExpectDistinctGoodOffer();
  }
}

TEST_F(CreateCharacterTest, RerollNeedsThePriceInGems) {
  CreateCharacter* screen = OpenOffer();
  const std::array<int, 4> before = Offer();
  root->playerData.SetGem(99);
  screen->Reroll();
  EXPECT_EQ(Offer(), before);
  EXPECT_EQ(root->playerData.GetGem(), 99);
  EXPECT_EQ(ToastTexts().back(), "宝石不足");

  // Adds to the 99 from before: 99 + 1 = 100, exactly the first price, so the reroll goes through
  // and leaves 0.
  root->playerData.SetGem(1);
  screen->Reroll();
  EXPECT_EQ(root->playerData.GetGem(), 0);
  EXPECT_EQ(root->playerData.rerollTimes, 1);
  EXPECT_EQ(screen->gemAmount->GetText(), "150<sprite name=\"1\">");
  EXPECT_EQ(screen->ownGem->GetText(), "0");
  EXPECT_EQ(GameManager::ReadProfile().currPassiveIds, Offer());
}

TEST_F(CreateCharacterTest, AChosenPassiveSurvivesARerollAndOnlyOneCanBeChosen) {
  CreateCharacter* screen = OpenOffer();
  root->playerData.SetGem(100);
  const int kept = Offer()[2];
  // Slot 2 is chosen first. The later choice of slot 0 is refused and does not replace it, so the
  // selection still holds just the id from slot 2.
  screen->toggles[2]->SetIsOn(true);
  screen->toggles[0]->SetIsOn(true);
  EXPECT_FALSE(screen->toggles[0]->GetIsOn()) << "a second choice springs back";
  EXPECT_EQ(ToastTexts().back(), "只能选择一个被动技能");
  EXPECT_EQ(screen->GetSelectPassiveIds(), std::vector<int>{kept});

  screen->Reroll();
  EXPECT_EQ(Offer()[2], kept);
  // The kept id must not be drawn again for one of the other three slots.
  ExpectDistinctGoodOffer();

  screen->toggles[2]->SetIsOn(false);
  EXPECT_TRUE(screen->GetSelectPassiveIds().empty());
}

TEST_F(CreateCharacterTest, StartingWithoutAChoiceAsksFirst) {
  CreateCharacter* screen = OpenOffer();
  screen->StartGame();
  auto* dialog = dynamic_cast<Warning*>(OpenView(View::Warning));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->warningCont, "不选择被动技能直接开始吗？");
  // Cancelling returns to the offer, which is still open, and no game is started.
  dialog->Cancel();
  EXPECT_NE(OpenView(View::CreateCharacter), nullptr);
}

TEST_F(CreateCharacterTest, PassiveRowsShowNameAndAffixesInTheQualityColour) {
  CreateCharacter* screen = OpenOffer();
  const int id = Offer()[0];
  const auto* row = screen->passiveBoards->GetChild(0)->GetComponent<PassiveBoard>();
  const PassiveSkill& passive = root->configManager->passiveSkills.at(static_cast<std::size_t>(id));
  EXPECT_EQ(row->des->GetText(), "<#43536c><size=110%>坚毅" + std::to_string(id) + "</size></color>\n" +
                                     root->GetAffixsDes(passive.affixes));
  EXPECT_EQ(row->boardFrame->color, PassiveBoard::FrameColor(true, passive.quality));
  // An offer holds only good passives, so the colour for a bad one is checked through the static
  // function, without a row.
  EXPECT_EQ(PassiveBoard::FrameColor(false, 2), Color::FromRgb(0xFED5D8));
  EXPECT_EQ(PassiveBoard::FrameColor(true, 5), Color::FromRgb(0xFEEEB2));
}

}  // namespace
}  // namespace wf::test
