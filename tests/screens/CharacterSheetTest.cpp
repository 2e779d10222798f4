// The character sheet with its skill, equipment and fetter set rows, over the game's own
// content; the equipment pieces are made here so that their qualities and sets are known.
#include <gtest/gtest.h>

#include <memory>

#include "battle/ActorController.h"
#include "board/MainGame.h"
#include "core/CardType.h"
#include "core/CharacterData.h"
#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "core/SeedRandom.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/UIManager.h"
#include "presentation/Warning.h"
#include "screens/CharDetail.h"
#include "screens/EquipmentBoard.h"
#include "screens/FetterGroup.h"
#include "screens/FetterIcon.h"
#include "screens/SkillBoard.h"
#include "tests/screens/ScreenFixture.h"

namespace wf::test {
namespace {

// The stats test needs a character with at least one zero among its 24 values, so a change of this
// id has to keep that true.
constexpr int kHero = 16;

// Opens the sheet on a chosen tab and reads its rows back. The row helpers walk the scene's
// children at the moment of the call, so call them again after anything that rebuilds the sheet.
class CharacterSheetTest : public ScreenFixture {
 protected:
  // Set in the constructor because the fixture's SetUp picks the config and language files by this
  // flag; a test body would set it too late.
  CharacterSheetTest() { shippedContent = true; }

  // A piece of equipment with the given sets.
  static EquipmentData Piece(int quality, bool enable, std::vector<int> sets) {
    // The item id is the same for each piece, so pieces differ only in quality, enabled state and
    // sets, and no random draw is involved.
    EquipmentData item;
    item.itemId = 40;
    item.quality = quality;
    item.enable = enable;
    item.fetterIds = std::move(sets);
    return item;
  }
  // This name hides the fixture's Open template, which is why the template is called with its
  // class name below. Returns null when no sheet is open afterwards.
  CharDetail* Open(const std::shared_ptr<CharacterData>& character, int tab) {
    ui->CreatePopupView(View::CharDetail, {character});
    auto* sheet = ScreenFixture::Open<CharDetail>(View::CharDetail);
    // The sheet comes up on the tab it was last left on, so the switch is made only when that is a
    // different one.
    if (sheet != nullptr && sheet->currIdx != tab) sheet->ReplaceView(tab);
    return sheet;
  }
  // Rows in the order they are displayed, which is the order of the parent's children.
  static std::vector<EquipmentBoard*> Rows(CharDetail* sheet) {
    std::vector<EquipmentBoard*> rows;
    for (GameObject* child : sheet->equipmentParent->GetChildren()) rows.push_back(child->GetComponent<EquipmentBoard>());
    return rows;
  }
  // Pairs of set id and held quantity in display order, the same shape that
  // CharDetail::FetterCounts returns, so the two can be compared directly.
  static std::vector<std::pair<int, int>> Sets(CharDetail* sheet) {
    std::vector<std::pair<int, int>> sets;
    for (GameObject* child : sheet->fetterParent->GetChildren()) {
      const FetterGroup* group = child->GetComponent<FetterGroup>();
      sets.emplace_back(group->id, group->quantity);
    }
    return sets;
  }
  const Language& Pack() const { return root->languageManager->GetLanguageText(); }
};

// The expected list is built in the sheet's own order, the 13 properties first and then the 11
// chances, so the final comparison checks the order of the rows as well as their content.
TEST_F(CharacterSheetTest, StatsShowOnlyTheValuesThatAreNotZero) {
  auto hero = std::make_shared<CharacterData>(kHero);
  CharDetail* sheet = Open(hero, CharDetail::kStatsTab);
  ASSERT_NE(sheet, nullptr);
  std::vector<std::string> expected;
  for (int i = 0; i < 13; ++i) {
    // Properties are compared as plain integers and chances as percentages. The test is for
    // non-zero, so a negative value also has to get a row.
    if (const int v = ActorController::GetProperty(*hero, i); v != 0) expected.push_back(Pack().property[i] + "=" + std::to_string(v));
  }
  for (int i = 0; i < 11; ++i) {
    if (const float v = ActorController::GetChance(*hero, i); v != 0.0f) {
      expected.push_back(Pack().chance[i] + "=" + GameManager::ConvertToPercentage(v));
    }
  }
  // 13 properties and 11 chances make 24. If none of them were zero, the comparison below would
  // pass without showing that zeros are left out.
  ASSERT_LT(expected.size(), 24u) << "the hero has zero values to leave out";
  std::vector<std::string> shown;
  for (GameObject* row : sheet->statParent->GetChildren()) {
    // A row's first child holds the content; in it, child 1 is the name and child 2 the value.
    // Child 0 is not read here.
    GameObject* content = row->GetChild(0);
    shown.push_back(content->GetChild(1)->GetComponent<Text>()->GetText() + "=" +
                    content->GetChild(2)->GetComponent<Text>()->GetText());
  }
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(sheet->lv->GetText(), "lv<#43536c><size=170%>" + std::to_string(hero->lv) + "</size></color>");
}

TEST_F(CharacterSheetTest, TheSheetReopensOnItsLastTab) {
  auto hero = std::make_shared<CharacterData>(kHero);
  CharDetail* sheet = Open(hero, CharDetail::kEquipmentTab);
  sheet->Close();
  // Opened directly and not through Open, which would switch to the wanted tab itself and hide
  // what is being checked. The first pointer is read again, so this also relies on the closed
  // sheet being reused.
  ui->CreatePopupView(View::CharDetail, {hero});
  EXPECT_EQ(sheet->currIdx, CharDetail::kEquipmentTab);
  EXPECT_TRUE(sheet->statViews[CharDetail::kEquipmentTab]->IsActiveSelf());
  EXPECT_FALSE(sheet->statViews[CharDetail::kStatsTab]->IsActiveSelf());
}

TEST_F(CharacterSheetTest, EquipmentLimitRefusesAndTheToggleSpringsBack) {
  auto hero = std::make_shared<CharacterData>(kHero);
  // Two pieces start enabled, so a limit of two puts the hero exactly at the limit and one more
  // has to be refused.
  hero->maxQttyOfEQEnable = 2;
  // Only enabled pieces count towards the sets: {3, 4} and {3} give set 3 twice and set 4 once.
  // The 5, 3 and 6 of the disabled piece add nothing yet.
  hero->equipmentDatas = {Piece(1, true, {3, 4}), Piece(0, true, {3}), Piece(2, false, {5, 3, 6})};
  CharDetail* sheet = Open(hero, CharDetail::kEquipmentTab);
  EXPECT_EQ(sheet->equipmentQuantity->GetText(), "2/2");
  EXPECT_EQ(Sets(sheet), (std::vector<std::pair<int, int>>{{3, 2}, {4, 1}}));
  std::vector<EquipmentBoard*> rows = Rows(sheet);
  ASSERT_EQ(rows.size(), 3u);
  EquipmentBoard* third = rows[2];
  ASSERT_EQ(third->eData, &hero->equipmentDatas[2]) << "the disabled piece comes last";

  StepFrames(2);
  // Counted after the sheet has had its frames, so that sounds from the opening are not taken for
  // the click of the refusal.
  const std::size_t sounds = PlayedClips().size();
  // At the limit the change is undone on both sides: the toggle goes back to off and the piece's
  // enable flag stays false, so the row and the data agree.
  third->toggle->SetIsOn(true);
  StepFrames(2);
  EXPECT_FALSE(third->toggle->GetIsOn());
  EXPECT_FALSE(hero->equipmentDatas[2].enable);
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{Pack().remind.at(2)});
  EXPECT_GT(PlayedClips().size(), sounds) << "a refusal still clicks";
  EXPECT_EQ(sheet->equipmentQuantity->GetText(), "2/2");

  // Switching the first piece off brings the count from 2 to 1, which makes room for the third.
  // Done the other way round, the third would be refused again.
  rows[0]->toggle->SetIsOn(false);
  third->toggle->SetIsOn(true);
  EXPECT_TRUE(hero->equipmentDatas[2].enable);
  EXPECT_FALSE(hero->equipmentDatas[0].enable);
  EXPECT_EQ(sheet->equipmentQuantity->GetText(), "2/2");
  // The enabled pieces are now {3} and {5, 3, 6}: set 3 is held twice and comes first, then 5 and
  // 6 once each. Set 4 went with the first piece.
  EXPECT_EQ(Sets(sheet), (std::vector<std::pair<int, int>>{{3, 2}, {5, 1}, {6, 1}}));
}

TEST_F(CharacterSheetTest, EquipmentOrderAndFetterSetOrder) {
  CharacterData hero(kHero);
  // An enabled piece sorts by its quality plus 10 and a disabled one by its quality alone. The
  // keys here are 4, 10, 12, 3 and 12, which from high to low gives the indices 2, 4, 1, 0, 3; the
  // two twelves keep their list order.
  hero.equipmentDatas = {Piece(4, false, {}), Piece(0, true, {8}), Piece(2, true, {9, 8, 7}), Piece(3, false, {}),
                         Piece(2, true, {7, 8})};
  std::vector<int> order;
  // The subtraction turns each pointer into an index. It is valid only because EquipmentOrder
  // returns pointers into the hero's own vector and not into a copy.
  for (const EquipmentData* item : CharDetail::EquipmentOrder(hero)) order.push_back(static_cast<int>(item - &hero.equipmentDatas[0]));
  EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 0, 3})) << "an enabled quality 0 (key 10) before a disabled quality 4";
  // From the enabled pieces {8}, {9, 8, 7} and {7, 8}: set 8 three times, 7 twice, 9 once, with
  // the highest count first.
  EXPECT_EQ(CharDetail::FetterCounts(hero), (std::vector<std::pair<int, int>>{{8, 3}, {7, 2}, {9, 1}}));
  // Sets 5 and 2 are held twice each. Sorting ties by id would put 2 first, so this tells the two
  // rules apart.
  hero.equipmentDatas = {Piece(0, true, {5}), Piece(0, true, {2}), Piece(0, true, {2}), Piece(0, true, {5})};
  EXPECT_EQ(CharDetail::FetterCounts(hero), (std::vector<std::pair<int, int>>{{5, 2}, {2, 2}}))
      << "equal counts keep the order of each set's first piece";
}

TEST_F(CharacterSheetTest, FetterPipsFollowTheSetsLevelsAndTheHeldPieces) {
  // A reference into the loaded configuration: the two values written below are the ones the group
  // works with, so the test does not depend on the shipped numbers for this set.
  Fetter& set = root->configManager->fetters.at(3);
  set.startQuantity = 2;
  set.maxLv = 3;
  GameObject* holder = GameObject::CreateUI("Holder", ui->popupWindowParent);
  FetterGroup* group = FetterGroup::CreateFetterGroup(holder, 3, 1);
  ASSERT_NE(group, nullptr);
  int active = 0;
  for (GameObject* pip : group->numGroup->GetChildren()) active += pip->IsActiveSelf() ? 1 : 0;
  // Two pieces for each of three levels: 2 x 3 = 6 pips.
  EXPECT_EQ(active, 6);
  EXPECT_EQ(group->fetterIcon->icon->material, group->fetterIcon->greyMt) << "one piece of two";

  // The texture arrives some frames after the group is made. Sampled earlier, the colour would be
  // the white fallback that the end of this test checks.
  StepFrames(3);
  const Color colour = group->fetterIcon->SampleFromTexture(FetterIcon::kColourSample.x, FetterIcon::kColourSample.y);
  ASSERT_NE(group->fetterIcon->sourceTexture, nullptr) << "the icon has loaded";
  // One piece is held, so the first pip takes the icon's colour and the second stays black.
  EXPECT_EQ(group->numGroup->GetChild(0)->GetComponent<Image>()->color, colour);
  EXPECT_EQ(group->numGroup->GetChild(1)->GetComponent<Image>()->color, Color(0.0f, 0.0f, 0.0f, 1.0f));

  // The same group is filled again, now with two pieces. That reaches startQuantity, so the grey
  // material gives way to the default one.
  group->Init(3, 2);
  EXPECT_EQ(group->fetterIcon->icon->material, group->fetterIcon->defaultMt);
  // Without a texture the icon's colour is white.
  FetterIcon blank;
  EXPECT_EQ(blank.SampleFromTexture(0.0f, 1.0f), Color::White());
}

TEST_F(CharacterSheetTest, SkillRowsAtAndBelowTheMaximumLevel) {
  const Skill& skill = root->configManager->skills.at(1);
  // The second row is one level below the maximum, which is a real level only if the maximum is
  // above 1.
  ASSERT_GT(skill.maxLv, 1);
  auto hero = std::make_shared<CharacterData>(kHero);
  // The same skill twice, at its maximum level and one below, so that the rows differ only through
  // the level and the experience.
  hero->skillDatas = {SkillData(1, skill.maxLv), SkillData(1, skill.maxLv - 1)};
  hero->skillDatas[1].exp = 12.5f;
  CharDetail* sheet = Open(hero, CharDetail::kSkillsTab);
  ASSERT_EQ(sheet->skillParent->GetChildCount(), 2);
  SkillBoard* top = sheet->skillParent->GetChild(0)->GetComponent<SkillBoard>();
  SkillBoard* below = sheet->skillParent->GetChild(1)->GetComponent<SkillBoard>();
  EXPECT_FLOAT_EQ(top->expSlider->GetValue(), 1.0f);
  EXPECT_EQ(top->expText->GetText(), "Max");
  const float needed = SkillData::GetExpOfUpgradeWithLevel(skill.maxLv - 1);
  // The text shows the needed experience cut to an integer, while the slider divides by the uncut
  // value.
  EXPECT_EQ(below->expText->GetText(), "12.5/" + std::to_string(static_cast<int>(needed)));
  EXPECT_FLOAT_EQ(below->expSlider->GetValue(), 12.5f / needed);

  // The description mentions the next level only while there is one to reach.
  EXPECT_EQ(SkillBoard::GetSkillDes(1, skill.maxLv).find("下一等级"), std::string::npos);
  EXPECT_NE(SkillBoard::GetSkillDes(1, skill.maxLv - 1).find("下一等级"), std::string::npos);
  // Levels above the maximum are held at the maximum: maxLv + 3 yields the same values as maxLv.
  EXPECT_EQ(SkillBoard::ConvertRealValues(1, skill.maxLv + 3), SkillBoard::ConvertRealValues(1, skill.maxLv));
}

TEST_F(CharacterSheetTest, EnemiesAndFightersAreShownLocked) {
  struct Case {
    const char* name;
    int type;
    bool inBattle;
    bool editable;
  };
  // The card type matters to the skill row only. The equipment row is told just whether a battle
  // is on, so in the enemy case its buttons stay visible.
  for (const Case& c : {Case{"a companion", static_cast<int>(CardType::Player), false, true},
                        Case{"an enemy", static_cast<int>(CardType::Enemy), false, false},
                        Case{"a fighter", static_cast<int>(CardType::Player), true, false}}) {
    SCOPED_TRACE(c.name);
    GameObject* holder = GameObject::CreateUI("Holder", ui->popupWindowParent);
    // A new pool for each case, so no row comes back with the state of the case before.
    GameObjPool rows;
    SkillData skill(1, 1);
    SkillBoard* skillRow = UIManager::TakeWidget(rows, "UI/SkillBoard", holder)->GetComponent<SkillBoard>();
    skillRow->Init(&skill, nullptr, c.type == static_cast<int>(CardType::Enemy), c.inBattle);
    EXPECT_EQ(skillRow->toggle->GetGameObject()->IsActiveSelf(), c.editable);
    EXPECT_EQ(skillRow->deleteBt->IsActiveSelf(), c.editable);
    EquipmentData item = Piece(4, true, {1});
    EquipmentBoard* itemRow = UIManager::TakeWidget(rows, "UI/EquipmentBoard", holder)->GetComponent<EquipmentBoard>();
    itemRow->Init(&item, nullptr, c.inBattle);
    EXPECT_EQ(itemRow->toggle->GetGameObject()->IsActiveSelf(), !c.inBattle);
    EXPECT_EQ(itemRow->removeButton->IsActiveSelf(), !c.inBattle);
    EXPECT_EQ(itemRow->rerollFetterButton->IsActiveSelf(), !c.inBattle);
  }
}

TEST_F(CharacterSheetTest, RerollAndRemovalRebuildTheSheet) {
  GameObject* boardObject = GameObject::CreateUI("Board", ui->battleParent);
  MainGame* board = boardObject->AddComponent<MainGame>();
  // The board and the pieces use fixed seeds, so each run of the test makes the same draws.
  board->equipmentRandom = std::make_unique<SeedRandom>(11);
  MainGame::Instance = board;
  auto hero = std::make_shared<CharacterData>(kHero);
  SeedRandom seed(5);
  // Enabled pieces of quality 2 and 0 sort by 12 and 10, so the first row belongs to index 0.
  hero->equipmentDatas = {EquipmentData(42, 2, true, seed), EquipmentData(41, 0, true, seed)};
  CharDetail* sheet = Open(hero, CharDetail::kEquipmentTab);
  EquipmentBoard* row = Rows(sheet)[0];
  ASSERT_EQ(row->eData, &hero->equipmentDatas[0]);
  int slots = 0;
  for (GameObject* slot : row->fetterParent->GetChildren()) slots += slot->IsActiveSelf() ? 1 : 0;
  EXPECT_EQ(slots, 3) << "quality 2 has three sets";
  // A copy, because the reroll changes the piece's own list.
  const std::vector<int> before = hero->equipmentDatas[0].fetterIds;
  // A reroll may draw the same sets again, so up to five are tried, stopping at the first that
  // differs.
  for (int i = 0; i < 5 && hero->equipmentDatas[0].fetterIds == before; ++i) row->RerollFetters();
  EXPECT_NE(hero->equipmentDatas[0].fetterIds, before);
  EXPECT_EQ(hero->equipmentDatas[0].fetterIds.size(), 3u);
  EXPECT_EQ(Sets(sheet), CharDetail::FetterCounts(*hero));

  // This only brings up the confirmation; the piece is removed once the dialog is accepted through
  // Determine.
  row->RemoveEquipment();
  auto* warning = ScreenFixture::Open<Warning>(View::Warning);
  ASSERT_NE(warning, nullptr);
  warning->Determine();
  ASSERT_EQ(hero->equipmentDatas.size(), 1u);
  EXPECT_EQ(hero->equipmentDatas[0].itemId, 41);
  ASSERT_EQ(sheet->equipmentParent->GetChildCount(), 1);
  // Erasing the first element moves the remaining piece to index 0, so the row must have been
  // rebuilt to point at its new place.
  EXPECT_EQ(Rows(sheet)[0]->eData, &hero->equipmentDatas[0]);
  EXPECT_EQ(sheet->equipmentQuantity->GetText(), "1/5");
  // Instance is static and would otherwise still point at this test's board when the next test
  // runs.
  MainGame::Instance = nullptr;
}

}  // namespace
}  // namespace wf::test
