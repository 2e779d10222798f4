/*
 * Drives a real board through save, close and open, and checks both the JSON stored under
 * PPKey::gameData and the cards that come back from it. Several tests edit or replace that stored
 * text between the save and the next open, because opening the board is what reads it. A bad link,
 * position or card scale is put right while the rest of the run loads. Text that cannot be read,
 * or that holds unknown cards or out-of-range numbers, is copied to MainGame::kBadGameDataKey
 * instead, and the player gets the menu or a new run.
 */
#include <algorithm>

#include "core/BusinessData.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

class SaveLoadTest : public BoardTest {
 protected:
  // Keeps the saved order, so a test can compare the result with a literal list and check order as
  // well as content.
  std::vector<int> Ids(const wf::Json& list) const {
    std::vector<int> ids;
    for (const wf::Json& card : list) ids.push_back(card["id"].get<int>());
    return ids;
  }

  // Closes the board and opens it again on what was saved.
  void Reopen() {
    // Tests write an edited run to the preferences before calling Reopen, so Close must not save
    // over it. The OpenBoard that follows has to find the edited text.
    board->Close();
    OpenBoard();
  }
};

TEST_F(SaveLoadTest, ANewRunStartsWithTheHeroTheChosenPassivesAndItsCards) {
  // The passives are passed in as the choice made for the new run; the hero must carry exactly 4
  // and 7, in that order.
  OpenBoard({std::vector<int>{4, 7}});
  CardBase* hero = FindRoot(kHero);
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->GetCharacterData()->isMain);
  EXPECT_EQ(hero->GetCharacterData()->passiveSkills, (std::vector<int>{4, 7}));
  EXPECT_NE(FindRoot(kField), nullptr);
  EXPECT_NE(FindRoot(kStarter), nullptr);
  EXPECT_NE(FindRoot(kShop), nullptr);
  EXPECT_FALSE(board->IsPaused());
  EXPECT_TRUE(FindRoot(kStarter)->streamerEffect->IsActiveSelf()) << "a precious card shines";
  EXPECT_FALSE(hero->streamerEffect->IsActiveSelf());
}

TEST_F(SaveLoadTest, StackedCardsAreSavedBeforeTheirRootAndComeBackInOrder) {
  OpenEmptyBoard();
  const std::vector<CardBase*> stack = Stack({kMaterial, kMaterialB, kMaterialC}, {-300, 120});
  Place(kHero, {400, -100});
  board->SetGameTime(33.0f);
  board->SaveGameData();

  const wf::Json saved = SavedRun();
  // The cards lying on the root are written from the bottom up and the root comes last, so the
  // stack Material, B, C is saved as B, C, Material.
  EXPECT_EQ(Ids(saved["cardDatas"]), (std::vector<int>{kMaterialB, kMaterialC, kMaterial}));
  // Taken as a number before Reopen, because the card objects in stack belong to the board that is
  // about to close.
  const std::int64_t rootGuid = stack[0]->cData->guid;
  // Each card names the one directly beneath it: B names the root, C names B, and the root has -1
  // for no parent.
  EXPECT_EQ(saved["cardDatas"][0]["fatherGuid"].get<std::int64_t>(), rootGuid);
  EXPECT_EQ(saved["cardDatas"][1]["fatherGuid"].get<std::int64_t>(), stack[1]->cData->guid);
  EXPECT_EQ(saved["cardDatas"][2]["fatherGuid"].get<std::int64_t>(), -1);
  EXPECT_EQ(saved["cardDatas"][2]["pos"], (wf::Json{-300.0f, 120.0f}));
  // A character is saved in charDatas, apart from the plain cards in cardDatas.
  EXPECT_EQ(Ids(saved["charDatas"]), (std::vector<int>{kHero}));
  EXPECT_NEAR(saved["time"].get<float>(), 33.0f, 1e-4f);

  Reopen();
  CardBase* root = FindRoot(kMaterial);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->cData->guid, rootGuid);
  ASSERT_NE(root->GetChildCard(), nullptr);
  EXPECT_EQ(root->GetChildCard()->cData->id, kMaterialB);
  ASSERT_NE(root->GetChildCard()->GetChildCard(), nullptr);
  EXPECT_EQ(root->GetChildCard()->GetChildCard()->cData->id, kMaterialC);
  // allCards holds roots and not the cards stacked on them, so four cards make two entries: the
  // stack's root and the hero.
  EXPECT_EQ(board->allCards.size(), 2u);
  EXPECT_EQ(root->LocalPosition(), (wf::Vec2{-300, 120}));
  EXPECT_NEAR(board->GetGameTime(), 33.0f, 1e-4f);
}

TEST_F(SaveLoadTest, ACardWhoseParentIsMissingStaysARootWhereItWas) {
  OpenEmptyBoard();
  CardBase* sword = Place(kMaterial, {250, -200});
  board->SaveGameData();
  wf::Json run = SavedRun();
  // No other card is in this save, so the link leads nowhere. The loader must drop the link but
  // keep the card and its saved position.
  run["cardDatas"][0]["fatherGuid"] = 12345;
  wf::Prefs::SetString(PPKey::gameData, run.dump());
  Reopen();
  CardBase* back = FindRoot(kMaterial);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetFatCard(), nullptr);
  EXPECT_EQ(back->LocalPosition(), (wf::Vec2{250, -200}));
  EXPECT_NE(sword, nullptr);
}

TEST_F(SaveLoadTest, ACardSavedOutsideTheBoardIsPlacedBackInside) {
  OpenEmptyBoard();
  Place(kMaterial, {250, -200});
  Place(kMaterialB, {-100, 50});
  board->SaveGameData();
  wf::Json run = SavedRun();
  // The first entry is kMaterial, which was placed first. The value 1e38 still fits in a float, so
  // the loader meets a huge finite number and not infinity.
  run["cardDatas"][0]["pos"] = wf::Json{1e38, -1e38};
  wf::Prefs::SetString(PPKey::gameData, run.dump());
  Reopen();
  CardBase* far = FindRoot(kMaterial);
  ASSERT_NE(far, nullptr);
  // The expected spot comes from the card's own LimitPosition, so it follows the board size. The
  // two checks after it use plain numbers, so they would still catch a limit that lets huge values
  // through.
  EXPECT_EQ(far->LocalPosition(), far->LimitPosition({1e38f, -1e38f}, 0));
  EXPECT_LT(far->LocalPosition().x, 1000.0f);
  EXPECT_GT(far->LocalPosition().y, -1000.0f);
  // Correcting one card must not move its neighbours.
  EXPECT_EQ(FindRoot(kMaterialB)->LocalPosition(), (wf::Vec2{-100, 50}));
  EXPECT_TRUE(Logged("placed back inside"));
}

// Out-of-range values go to the nearer bound: -1000 and 0 become the minimum, 40 becomes the
// maximum, and 0.5 passes unchanged.
TEST_F(SaveLoadTest, AStoredCardScaleIsHeldWithinTheSettingsRange) {
  const struct {
    float stored;
    float used;
  } cases[] = {{-1000.0f, MainGame::kMinCardScale}, {0.0f, MainGame::kMinCardScale}, {0.5f, 0.5f},
               {40.0f, MainGame::kMaxCardScale}};
  for (const auto& c : cases) {
    // Stored before OpenBoard, since the scale is picked up while the board opens.
    wf::Prefs::SetFloat(PPKey::cardScale, c.stored);
    OpenBoard();
    EXPECT_EQ(board->cardScale, c.used) << c.stored;
    board->Close();
  }
  EXPECT_TRUE(Logged("Card scale -1000"));
}

TEST_F(SaveLoadTest, LinksThatWouldBreakAStackAreLeftOut) {
  OpenEmptyBoard();
  const std::vector<CardBase*> pair = Stack({kMaterial, kMaterialB}, {0, 0});
  Place(kMaterialC, {500, 0});
  board->SaveGameData();
  wf::Json run = SavedRun();
  // The third card claims the root's place, and the root claims to lie on its own child.
  const std::int64_t rootGuid = pair[0]->cData->guid;
  const std::int64_t childGuid = pair[1]->cData->guid;
  // Cards are matched by id and not by index because children are saved ahead of their root.
  // kMaterialB keeps its correct link, so the save now holds three links of which one can stand.
  for (wf::Json& card : run["cardDatas"]) {
    if (card["id"] == kMaterialC) card["fatherGuid"] = rootGuid;
    if (card["id"] == kMaterial) card["fatherGuid"] = childGuid;
  }
  wf::Prefs::SetString(PPKey::gameData, run.dump());
  Reopen();
  int stacked = 0;
  // One link among three cards leaves two roots. Had the circular link been accepted, both cards
  // of the pair would have a parent and neither would be a root.
  for (CardBase* root : board->allCards) stacked += root->ChildCount();
  EXPECT_EQ(stacked, 1);
  EXPECT_EQ(board->allCards.size(), 2u);
  EXPECT_TRUE(Logged("stays where it was"));
}

TEST_F(SaveLoadTest, FindCardByFuncWalksRootsAndStacksAndAnswersBackwards) {
  OpenEmptyBoard();
  const std::vector<CardBase*> ab = Stack({kMaterial, kMaterialB}, {-300, 0});
  CardBase* c = Place(kMaterialC, {300, 0});
  const std::vector<CardBase*> all = board->FindCardByFunc([](const CardData&) { return true; });
  // The walk meets ab[0], then ab[1] above it, then c; the result is that order reversed.
  EXPECT_EQ(all, (std::vector<CardBase*>{c, ab[1], ab[0]}));
  // Leaving out the stacked card must not lose the root below it.
  const std::vector<CardBase*> some =
      board->FindCardByFunc([](const CardData& data) { return data.id != kMaterialB; });
  EXPECT_EQ(some, (std::vector<CardBase*>{c, ab[0]}));
}

TEST_F(SaveLoadTest, TheSeededGeneratorContinuesAfterALoad) {
  OpenBoard();
  // Moves the generator away from its start, so a load that merely reseeded it would give a
  // different next number.
  for (int i = 0; i < 3; ++i) board->GetRandomQuality({0.5f, 0.5f});
  board->SaveGameData();
  EXPECT_EQ(SavedRun()["rndTimes"].get<int>(), board->equipmentRandom->count);
  // The seed and the draw count are enough to rebuild the generator at the same point. The
  // expected number is worked out on a separate copy, so the board's own generator is not advanced
  // before the reload.
  const float next = SeedRandom(board->mainGameData.rndSeed, board->equipmentRandom->count).Rand();
  Reopen();
  EXPECT_FLOAT_EQ(board->equipmentRandom->Rand(), next);
}

TEST_F(SaveLoadTest, ExitSavesClosesAndOpensTheMenu) {
  OpenBoard();
  // A stub with just a PopUpView stands in for the menu, so opening it can be seen by finding an
  // object with its name.
  wf::TemplateRegistry::Instance().Register("Test/GameMenu", [](wf::GameObject* parent) {
    wf::GameObject* menu = wf::GameObject::CreateUI("GameMenuStub", parent);
    menu->AddComponent<PopUpView>()->viewName = View::GameMenu;
    return menu;
  });
  RegisterView(View::GameMenu, "Test/GameMenu");
  board->SetGameTime(50.0f);
  board->Exit();
  // The time is read from the stored run after the board has closed, which shows that Exit saved
  // before it cleared the cards.
  EXPECT_NEAR(SavedRun()["time"].get<float>(), 50.0f, 1e-3f);
  EXPECT_TRUE(board->allCards.empty());
  EXPECT_FALSE(board->GetGameObject()->IsActiveSelf());
  EXPECT_NE(FindObject("GameMenuStub"), nullptr);
}

// Holds the tests for runs that are refused as a whole. Registering the menu is left to each test
// because it decides the outcome: with a menu the board closes and the menu opens, without one a
// new run starts. RegisterMenu therefore has to come before OpenBoard.
class BadSaveTest : public SaveLoadTest {
 protected:
  void RegisterMenu() {
    wf::TemplateRegistry::Instance().Register("Test/GameMenu", [](wf::GameObject* parent) {
      wf::GameObject* menu = wf::GameObject::CreateUI("GameMenuStub", parent);
      menu->AddComponent<PopUpView>()->viewName = View::GameMenu;
      return menu;
    });
    RegisterView(View::GameMenu, "Test/GameMenu");
  }
};

TEST_F(BadSaveTest, AnUnreadableRunIsKeptAsideAndTheMenuReturns) {
  RegisterMenu();
  // The text breaks off inside an array, so it fails while being parsed.
  const std::string broken = "{\"time\": 3, \"day\": [";
  wf::Prefs::SetString(PPKey::gameData, broken);
  OpenBoard();
  // The copy must equal the original text exactly, and the original key must be gone, so that the
  // next open does not meet the same broken run.
  EXPECT_EQ(wf::Prefs::GetString(MainGame::kBadGameDataKey), broken);
  EXPECT_FALSE(wf::Prefs::HasKey(PPKey::gameData));
  EXPECT_TRUE(Logged("gameData.bad"));
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"存档无法读取，已另行保存"}));
  EXPECT_FALSE(board->GetGameObject()->IsActiveSelf());
  EXPECT_NE(FindObject("GameMenuStub"), nullptr);
}

TEST_F(BadSaveTest, BeforeTheMenuExistsANewRunOpens) {
  // This is valid JSON, so it gets through parsing and fails when the text "noon" is read as a
  // number. It must end up on the same path as broken syntax.
  const std::string wrongShape = "{\"time\": \"noon\"}";
  wf::Prefs::SetString(PPKey::gameData, wrongShape);
  // Language 1 selects the English message; the test above gets the Chinese one without setting a
  // language.
  root->languageManager->languageId = 1;
  OpenBoard();
  EXPECT_EQ(wf::Prefs::GetString(MainGame::kBadGameDataKey), wrongShape);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"The saved run could not be read; a copy has been kept"}));
  EXPECT_TRUE(board->GetGameObject()->IsActiveSelf());
  EXPECT_NE(FindRoot(kHero), nullptr);
  // The first save of the new run leaves the kept copy alone.
  board->SaveGameData();
  EXPECT_EQ(wf::Prefs::GetString(MainGame::kBadGameDataKey), wrongShape);
}

TEST_F(BadSaveTest, ARunWithACardTheConfigurationDoesNotKnowIsKeptAside) {
  // Builds a starting run without a board, so one field can be spoiled while the rest stays valid.
  MainGameData run(kHero, {});
  run.cardDatas[0].id = 5000;
  const std::string text = wf::ToJson(run);
  wf::Prefs::SetString(PPKey::gameData, text);
  OpenBoard();
  EXPECT_EQ(wf::Prefs::GetString(MainGame::kBadGameDataKey), text);
  EXPECT_TRUE(Logged("card 5000"));
  // Four roots are what a new run begins with: hero, field, starter and shop.
  EXPECT_EQ(board->allCards.size(), 4u) << "a new run";
}

TEST_F(BadSaveTest, AShopOfferingACardTheConfigurationDoesNotKnowIsKeptAside) {
  MainGameData run(kHero, {});
  ASSERT_FALSE(run.businessDatas.empty());
  CardGoods good;
  good.cid = 7000;
  // Added behind the shop's valid offers, so the check has to go through the whole list and not
  // just its first entry.
  run.businessDatas[0].goods.push_back(good);
  const std::string text = wf::ToJson(run);
  wf::Prefs::SetString(PPKey::gameData, text);
  OpenBoard();
  EXPECT_EQ(wf::Prefs::GetString(MainGame::kBadGameDataKey), text);
  EXPECT_TRUE(Logged("card 7000"));
}

TEST_F(BadSaveTest, ARunHoldingANumberPlayNeverSavesIsKeptAside) {
  // The limits themselves are allowed: time 240, day 100000 and debt 1000000 load, while 240.5,
  // 100001 and 1000001 are refused. The logged text is matched as a part of the line, so most rows
  // give just its start, and it is not looked at when kept is false.
  const struct {
    const char* field;
    double value;
    bool kept;
    const char* logged;
  } cases[] = {
      {"/time", 240.0, false, ""},
      {"/time", 0.0, false, ""},
      {"/time", 240.5, true, "time of day 240.5 is outside [0, 240]"},
      {"/time", -0.01, true, "time of day -0.01 is"},
      {"/time", 1e30, true, "time of day 1e+30 is"},
      {"/time", -1e30, true, "time of day -1e+30 is"},
      {"/day", 100000, false, ""},
      {"/day", 100001, true, "day 100001 is outside [0, 100000]"},
      {"/day", -1, true, "day -1 is"},
      {"/day", 2147483647, true, "day 2147483647 is"},
      {"/rndTimes", 10000000, false, ""},
      {"/rndTimes", -1, true, "draw count -1 is"},
      {"/rndTimes", 10000001, true, "draw count 10000001 is outside [0, 10000000]"},
      {"/rndTimes", 2147483647, true, "draw count 2147483647 is"},
      {"/businessDatas/0/debt", 1000000, false, ""},
      {"/businessDatas/0/debt", 2147483647, true, "shop's debt 2147483647 is outside [0, 1000000]"},
      {"/businessDatas/0/refreshCount", -1, true, "shop's restock count -1 is"},
      {"/businessDatas/0/payMoney", 1000001, true, "shop's payment 1000001 is"},
      {"/businessDatas/0/goods/0/price", 2147483647, true, "offer's price 2147483647 is"},
      {"/businessDatas/0/goods/1/amount", -5, true, "offer's amount -5 is"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.value));
    wf::Json run = wf::Json::parse(wf::ToJson(MainGameData(kHero, {})));
    const wf::Json::json_pointer field(c.field);
    // Assigning through a JSON pointer would create a missing field, and the case would then test
    // nothing. This also makes sure that the starting shop has at least two offers.
    ASSERT_TRUE(run.contains(field));
    run[field] = c.value;
    const std::string text = run.dump();
    wf::Prefs::SetString(PPKey::gameData, text);
    // A copy left by an earlier row would make HasKey true for a run that loads, and would push
    // the next refused run to a numbered key.
    wf::Prefs::DeleteKey(MainGame::kBadGameDataKey);
    OpenBoard();
    EXPECT_EQ(wf::Prefs::HasKey(MainGame::kBadGameDataKey), c.kept);
    if (c.kept) {
      EXPECT_EQ(wf::Prefs::GetString(MainGame::kBadGameDataKey), text);
      EXPECT_TRUE(Logged(c.logged));
    } else {
      // A run that is accepted must arrive with its values unchanged, not pulled towards some
      // default.
      EXPECT_EQ(board->GetGameTime(), static_cast<float>(run["time"].get<double>()));
      EXPECT_EQ(board->GetDay(), run["day"].get<int>());
      EXPECT_EQ(board->equipmentRandom->count, run["rndTimes"].get<int>());
    }
    board->Close();
  }
}

TEST_F(BadSaveTest, ASecondUnreadableRunNeverOverwritesTheFirstKeptCopy) {
  RegisterMenu();
  wf::Prefs::SetString(MainGame::kBadGameDataKey, "first broken run");
  // With the plain key and ".1" both taken, the next free name is ".2". Neither older copy may
  // change.
  wf::Prefs::SetString(MainGame::kBadGameDataKey + ".1", "second broken run");
  const std::string broken = "{\"day\": [";
  wf::Prefs::SetString(PPKey::gameData, broken);
  OpenBoard();
  EXPECT_EQ(wf::Prefs::GetString(MainGame::kBadGameDataKey), "first broken run");
  EXPECT_EQ(wf::Prefs::GetString(MainGame::kBadGameDataKey + ".1"), "second broken run");
  EXPECT_EQ(wf::Prefs::GetString(MainGame::kBadGameDataKey + ".2"), broken);
  EXPECT_TRUE(Logged("gameData.bad.2"));
}

}  // namespace
}  // namespace board_test
