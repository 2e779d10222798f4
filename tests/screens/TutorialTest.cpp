// The board's hints in the game as the program builds it, with the shipped content: which
// situation calls up which hint and where its arrow points, each hint shown once and kept
// finished in the preferences, a new game bringing the plot hints back, unreadable saved
// records, and the bubble and its arrow kept on screen wherever the point lies.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSceneBuilder.h"
#include "board/CardBase.h"
#include "board/MainGame.h"
#include "core/CardIds.h"
#include "core/CharacterData.h"
#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/PPKey.h"
#include "core/SeedRandom.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/UIManager.h"
#include "presentation/Warning.h"
#include "screens/CharDetail.h"
#include "screens/EquipmentBoard.h"
#include "screens/GameMenu.h"
#include "screens/OptionButtonGroup.h"
#include "screens/TutorialChat.h"
#include "screens/TutorialManager.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/presentation/FinishedHints.h"

namespace wf::test {
namespace {

constexpr int kCompanion = 140;
constexpr int kWildCat = CardIds::WildCat;
// Where a click closes a bubble without touching anything the test looks at.
constexpr Vec2 kAnywhere{-300.0f, -420.0f};

// Starts no game by itself: a test first writes the preferences it needs, then calls StartGame
// and, for a board, OpenBoard. The pointers below stay null until those calls have run, and Create
// and NextHint rely on them.
class TutorialTest : public HeadlessTest {
 protected:
  // The program up to its main menu, with the hints' record as given (none when empty).
  void StartGame(const std::string& savedHints = {}) {
    // The content must be in place before Build starts the program. A failed ASSERT here ends
    // StartGame but not the calling test.
    ASSERT_TRUE(UseShippedCatalog());
    // Written before Build because the hint manager reads its record during the start-up. An empty
    // argument leaves the key alone, so what FinishedHints::MarkAll wrote before the call
    // survives.
    if (!savedHints.empty()) Prefs::SetString(PPKey::tutorialIds, savedHints);
    root = GameSceneBuilder::Build(GameManager::version);
    ui = root->uIManager;
    // The start-up is spread over frames. The check that follows names the cause if thirty of them
    // were not enough.
    StepFrames(30);
    ASSERT_NE(ui->FindOpenView(View::GameMenu), nullptr) << "the start-up did not reach the main menu";
    manager = TutorialManager::Instance;
    ASSERT_NE(manager, nullptr);
  }

  // A new run's board, emptied of its cards when asked.
  void OpenBoard(bool empty) {
    // The board takes the place of the main menu and is then fetched through MainGame::Instance,
    // which opening the view has set.
    ui->FindOpenView(View::GameMenu)->Close();
    ui->CreatePopupView(View::MainGame, {std::vector<int>{}});
    board = MainGame::Instance;
    ASSERT_NE(board, nullptr);
    if (!empty) return;
    // The predicate accepts every card, so the hero and the merchant of a new run go too, and a
    // test then has just the cards it creates itself.
    for (CardBase* card : board->FindCardByFunc([](const CardData&) { return true; })) card->Recover();
    StepFrames(2);
  }

  CardBase* Create(int id) { return board->CreateNewCardById(id, {0.0f, 0.0f, 0.0f}, false, 0); }

  // The open bubble, or nullptr; fails when more than one is open.
  TutorialChat* OpenBubble() const {
    // Bubbles are pooled, so the pop-up layer can hold used ones. Inactive children and bubbles
    // that are no longer open are passed over.
    TutorialChat* open = nullptr;
    for (GameObject* child : ui->popupWindowParent->GetChildren()) {
      auto* chat = child->IsActiveSelf() ? child->GetComponent<TutorialChat>() : nullptr;
      if (chat == nullptr || !chat->IsOpen()) continue;
      EXPECT_EQ(open, nullptr) << "two bubbles open at once";
      open = chat;
    }
    return open;
  }

  // The chat index of the bubble that opens within the next poll, -1 for none.
  int NextHint() {
    // A little more than one polling interval, so at least one poll falls into the wait whatever
    // its phase. A bubble that was already open is reported as well, which is why two calls in a
    // row can return the same id.
    AdvanceSeconds(TutorialManager::kPollSeconds + 0.05f);
    const TutorialChat* chat = OpenBubble();
    return chat != nullptr ? chat->tutorialId : -1;
  }

  // The raw text, so the tests can compare the exact JSON that was saved.
  static std::string Saved() { return Prefs::GetString(PPKey::tutorialIds); }

  GameManager* root = nullptr;
  UIManager* ui = nullptr;
  TutorialManager* manager = nullptr;
  MainGame* board = nullptr;
};

TEST_F(TutorialTest, EachHintShowsOnceInListOrderAndStaysFinishedInThePreferences) {
  StartGame();
  OpenBoard(true);
  EXPECT_TRUE(manager->tutorialData.tutorialIds.empty()) << "no saved record: every hint is unfinished";
  Create(CardIds::Merchant);
  Create(CardIds::EvolutionTome);

  // The tome's hint comes first in the list; the merchant's waits while its bubble is open.
  EXPECT_EQ(NextHint(), 0);
  EXPECT_EQ(NextHint(), 0);
  AdvanceSeconds(2.0f);
  EXPECT_EQ(OpenBubble()->tutorialId, 0);
  // Closing the bubble is what finishes the hint. Until this click id 0 is neither in the
  // manager's list nor in the saved text.
  Click(kAnywhere);
  StepFrames(1);
  EXPECT_EQ(OpenBubble(), nullptr);
  EXPECT_EQ(manager->tutorialData.tutorialIds, std::vector<int>{0});
  EXPECT_EQ(Saved(), R"({"tutorialIds":[0]})");

  // The open bubble paused the board, so the pause hint follows the merchant's.
  EXPECT_EQ(NextHint(), 4);
  Click(kAnywhere);
  // Closing a bubble does not resume the board, so the situation of hint 6 still holds at the next
  // poll.
  EXPECT_TRUE(board->IsPaused());
  EXPECT_EQ(NextHint(), 6);
  Click(kAnywhere);
  // The merchant, the tome and the pause are all still there; the finished list alone keeps the
  // manager quiet.
  EXPECT_EQ(NextHint(), -1);
  AdvanceSeconds(3.0f);
  EXPECT_EQ(OpenBubble(), nullptr) << "finished hints never show again";
  EXPECT_EQ(Saved(), R"({"tutorialIds":[0,4,6]})");

  // What the next start reads from the file.
  ASSERT_TRUE(Prefs::Load(Prefs::FilePath()));
  // Read again after loading the file, so ids that had been kept in memory and never written would
  // not pass.
  EXPECT_EQ(TutorialManager::ReadRecord().tutorialIds, (std::vector<int>{0, 4, 6}));
}

TEST_F(TutorialTest, AFinishedHintStaysHiddenAfterARestartEvenBesideAValueThatCannotBeRead) {
  // One entry is not a number. The three readable ids still count, and the complete original text
  // is kept under kBadRecordKey, so nothing of the record is lost.
  StartGame(R"({"tutorialIds":[0,"four",4,6]})");
  EXPECT_EQ(manager->tutorialData.tutorialIds, (std::vector<int>{0, 4, 6}));
  EXPECT_EQ(Prefs::GetString(TutorialManager::kBadRecordKey), R"({"tutorialIds":[0,"four",4,6]})");
  OpenBoard(true);
  Create(CardIds::Merchant);
  Create(CardIds::EvolutionTome);
  // With the merchant, the tome and the pause, the situations of hints 4, 0 and 6 all hold, so the
  // silence that follows must come from the record.
  board->SetIsPaused(true);
  AdvanceSeconds(3.0f);
  EXPECT_EQ(OpenBubble(), nullptr);

  // Hint 1 is not in the record. Its bubble proves that the manager was still polling during the
  // quiet seconds before.
  Create(CardIds::Hero)->GetCharacterData()->exp = 2.0f;
  EXPECT_EQ(NextHint(), 1);
}

TEST_F(TutorialTest, EachSituationCallsUpItsHintAndAimsAtItsTarget) {
  // With all hints finished the manager opens no bubble of its own, so the cases can ask Situation
  // directly and lay out the board without being paused or covered by one.
  FinishedHints::MarkAll();
  StartGame();
  OpenBoard(true);
  using Target = std::function<std::optional<Vec3>()>;
  const auto none = [] { return std::optional<Vec3>(); };
  // Returns a function, not a position: the place is read when the case is checked, after the
  // layout is complete, so both sides see the same state.
  const auto at = [](const GameObject* object) {
    return [object] { return std::optional<Vec3>(object->GetTransform()->GetPosition()); };
  };
  const auto card = [at](CardBase* shown) { return at(shown->GetGameObject()); };
  const auto hero = [this](float exp, bool gear) {
    CardBase* made = Create(CardIds::Hero);
    CharacterData* data = made->GetCharacterData();
    data->exp = exp;
    SeedRandom seed(5);
    // Carried gear counts, switched on or not.
    if (gear) data->equipmentDatas.emplace_back(40, 1, false, seed);
    return made;
  };
  const auto sheet = [this](int tab) {
    CardBase* made = Create(CardIds::Hero);
    SeedRandom seed(5);
    made->GetCharacterData()->equipmentDatas.emplace_back(40, 1, false, seed);
    // The aliasing form of shared_ptr shares ownership with the card's cData but points at its
    // character data. The sheet shows the card's own object, and no second owner tries to delete
    // it.
    auto* view = dynamic_cast<CharDetail*>(
        ui->CreatePopupView(View::CharDetail, {std::shared_ptr<CharacterData>(made->cData, made->GetCharacterData())}));
    view->ReplaceView(tab);
    return view;
  };
  // Hint 3 points at the switch of the first equipment row, so the page needs at least one row;
  // sheet gives its hero one piece for that.
  const auto firstToggle = [](const CharDetail* view) {
    return view->equipmentParent->GetChild(0)->GetComponent<EquipmentBoard>()->toggle->GetGameObject();
  };

  struct Case {
    const char* name;
    int id;
    // Lays out the board and says where the arrow must point.
    std::function<Target()> arrange;
  };
  // The list only stores the functions. They run one by one in the loop below, after the board has
  // been cleared, so no case sees the cards of another.
  const std::vector<Case> cases = {
      {"no tome", 0, [&] { return Target(none); }},
      {"a tome points at the guide button",
       0,
       [&] {
         Create(CardIds::EvolutionTome);
         return Target(at(board->GetGameObject()->FindChild("Guide")));
       }},
      {"the hero without experience", 1, [&] { hero(0.0f, false); return Target(none); }},
      {"the hero with experience", 1, [&] { return Target(card(hero(3.0f, false))); }},
      {"only the first hero counts, not a later one with experience",
       1,
       [&] {
         // The hero with experience is created first and the one without second, yet no hint is
         // expected. The hero that counts is therefore the one created last, not the oldest.
         hero(3.0f, false);
         hero(0.0f, false);
         return Target(none);
       }},
      {"the hero without gear", 2, [&] { hero(0.0f, false); return Target(none); }},
      {"the hero carrying gear", 2, [&] { return Target(card(hero(0.0f, true))); }},
      {"only the first hero's gear counts",
       2,
       [&] {
         // Same order as in the experience case: the geared hero is the older one and does not
         // count.
         hero(0.0f, true);
         hero(0.0f, false);
         return Target(none);
       }},
      {"the sheet's equipment page with a row",
       3,
       [&] {
         const CharDetail* view = sheet(CharDetail::kEquipmentTab);
         return Target(at(firstToggle(view)));
       }},
      {"the sheet on another page", 3, [&] { sheet(CharDetail::kStatsTab); return Target(none); }},
      {"the merchant", 4, [&] { return Target(card(Create(CardIds::Merchant))); }},
      {"no merchant", 4, [&] { Create(CardIds::FirstField); return Target(none); }},
      {"a companion, not the main hero", 5,
       [&] {
         // A main hero is created before and after the companion, so the search has to pass over
         // one from whichever end it starts.
         hero(0.0f, false)->GetCharacterData()->isMain = true;
         CardBase* companion = Create(kCompanion);
         hero(0.0f, false)->GetCharacterData()->isMain = true;
         return Target(card(companion));
       }},
      {"the main hero and an enemy only",
       5,
       [&] {
         hero(0.0f, false)->GetCharacterData()->isMain = true;
         // An enemy is on the board too, so hint 5 cannot simply take whatever card is not the
         // main hero.
         Create(kWildCat);
         return Target(none);
       }},
      {"the board paused points at the pause button",
       6,
       [&] {
         board->SetIsPaused(true);
         return Target(at(board->pauseBt->GetGameObject()));
       }},
      {"the board running", 6, [&] { board->SetIsPaused(false); return Target(none); }},
      {"an id without a situation", 7,
       [&] {
         // The situations of hints 4 and 6 hold here, so an answer for id 7 would have to be
         // borrowed from another hint.
         Create(CardIds::Merchant);
         board->SetIsPaused(true);
         return Target(none);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts back what a case can leave behind: cards, an open sheet and the pause. A sheet left on
    // its equipment page, for instance, could answer for the next case, which expects no hint 3.
    for (CardBase* each : board->FindCardByFunc([](const CardData&) { return true; })) each->Recover();
    if (PopUpView* open = ui->FindOpenView(View::CharDetail)) open->Close();
    StepFrames(2);
    board->SetIsPaused(false);
    const Target expected = c.arrange();
    const std::optional<Vec3> want = expected();
    const std::optional<Vec3> got = TutorialManager::Situation(c.id, *board);
    // Stops before the values are read, since one of the two may be empty. Depth is not compared
    // below because an arrow needs just x and y.
    ASSERT_EQ(got.has_value(), want.has_value());
    if (want) {
      EXPECT_EQ(got->x, want->x);
      EXPECT_EQ(got->y, want->y);
    }
  }
  EXPECT_EQ(OpenBubble(), nullptr) << "every hint was finished";
}

TEST_F(TutorialTest, ANewGameOverASavedRunBringsBackOnlyThePlotHints) {
  // Makes the menu see a saved run, so StartNewGame asks through the Warning view first. Both keys
  // must be set before the start-up.
  Prefs::SetString(PPKey::gameData, "{}");
  Prefs::SetString(PPKey::gameVersion, GameManager::version);
  // Hints 0, 4 and 5 are plot hints; 1 and 6 are shown once for good; 9 has no record.
  StartGame(R"({"tutorialIds":[4,1,9,6,0,5]})");
  auto* menu = dynamic_cast<GameMenu*>(ui->FindOpenView(View::GameMenu));
  ASSERT_NE(menu, nullptr);

  menu->StartNewGame();
  // Refusing the question must leave the list alone, including id 9, which is removed when the new
  // game is confirmed.
  dynamic_cast<Warning*>(ui->FindOpenView(View::Warning))->Cancel();
  EXPECT_EQ(manager->tutorialData.tutorialIds, (std::vector<int>{4, 1, 9, 6, 0, 5})) << "cancelled: nothing changes";

  menu->StartNewGame();
  dynamic_cast<Warning*>(ui->FindOpenView(View::Warning))->Determine();
  EXPECT_NE(ui->FindOpenView(View::CreateCharacter), nullptr);
  // From 4, 1, 9, 6, 0, 5 the plot hints 4, 0 and 5 go, and so does 9. The ids left keep their
  // order, and the saved text is brought up to date at once.
  EXPECT_EQ(manager->tutorialData.tutorialIds, (std::vector<int>{1, 6}));
  EXPECT_EQ(Saved(), R"({"tutorialIds":[1,6]})");
}

TEST_F(TutorialTest, ASavedRecordThatDoesNotFitLosesOnlyWhatCannotBeRead) {
  struct Case {
    const char* text;
    std::vector<int> ids;
    bool setAside;
  };
  // An entry is kept if it is a whole number that can be an id: from 1, null, 2.0, true, -3, 1e20,
  // "5" and 6 remain 1, 2 and 6. Dropping one entry is enough to set the text aside. A missing
  // list or an additional key is no error, while text that is not valid JSON, or not an object,
  // yields no ids and is set aside.
  const std::vector<Case> cases = {
      {"", {}, false},
      {R"({"tutorialIds":[3,0]})", {3, 0}, false},
      {R"({})", {}, false},
      {R"({"tutorialIds":[])", {}, true},
      {R"(not json)", {}, true},
      {R"(null)", {}, true},
      {R"([1,2])", {}, true},
      {R"({"tutorialIds":"1,2"})", {}, true},
      {R"({"tutorialIds":{"0":1}})", {}, true},
      {R"({"tutorialIds":[1,null,2.0,true,-3,1e20,"5",6]})", {1, 2, 6}, true},
      {R"({"tutorialIds":[2],"other":"kept"})", {2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Cleared for each case, so a copy set aside by an earlier one cannot pass for this one's.
    Prefs::DeleteKey(TutorialManager::kBadRecordKey);
    Prefs::SetString(PPKey::tutorialIds, c.text);
    // ReadRecord needs nothing but the preferences, so this test runs without starting the game.
    EXPECT_EQ(TutorialManager::ReadRecord().tutorialIds, c.ids);
    EXPECT_EQ(Prefs::GetString(TutorialManager::kBadRecordKey), c.setAside ? c.text : "");
  }
}

TEST_F(TutorialTest, TheBubbleAndItsArrowStayOnScreenWhereverThePointLies) {
  // Keeps the manager from opening bubbles of its own; those measured here are created directly.
  FinishedHints::MarkAll();
  StartGame();
  struct Case {
    const char* name;
    Vec2 point;
    // The bubble goes below the point (near the top) and the arrow is flipped to point up.
    bool below;
    // The point lies so near a side that the bubble and arrow are held inside the view.
    bool clamped;
  };
  // Coordinates start at the centre of a screen reaching 960 to the sides and 540 up and down, so
  // the edge points lie 5 units inside it. The lower edge needs no turning round, because the
  // bubble stands above its point by default.
  const std::vector<Case> cases = {
      {"centre", {0.0f, 0.0f}, false, false},
      {"left edge", {-955.0f, 0.0f}, false, true},
      {"right edge", {955.0f, 0.0f}, false, true},
      {"top edge", {0.0f, 535.0f}, true, false},
      {"bottom edge", {0.0f, -535.0f}, false, false},
      {"upper left corner", {-955.0f, 535.0f}, true, true},
      {"upper right corner", {955.0f, 535.0f}, true, true},
      {"lower left corner", {-955.0f, -535.0f}, false, true},
      {"lower right corner", {955.0f, -535.0f}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The arguments are the hint id, the point and the speaker, with -1 for none.
    auto* chat = dynamic_cast<TutorialChat*>(ui->CreatePopupView(View::TutorialChat, {3, Vec3{c.point, 0.0f}, -1}));
    ASSERT_NE(chat, nullptr);
    // The view's own rectangle, a little inside the screen.
    const float halfW = chat->GetRectTransform()->GetSize().x / 2.0f;
    const float halfH = chat->GetRectTransform()->GetSize().y / 2.0f;
    ASSERT_LE(halfW, 960.0f);
    ASSERT_LE(halfH, 540.0f);
    StepFrames(1);
    EXPECT_FALSE(chat->chatRect->GetGameObject()->IsActiveSelf()) << "hidden until placed";
    AdvanceSeconds(0.1f);
    ASSERT_TRUE(chat->chatRect->GetGameObject()->IsActiveSelf());
    ASSERT_TRUE(chat->arrowRect->GetGameObject()->IsActiveSelf());

    const Vec2 bubble = chat->chatRect->GetLocalPosition().XY();
    const Vec2 size = chat->chatRect->GetSize();
    const Vec2 arrow = chat->arrowRect->GetLocalPosition().XY();
    const Vec2 arrowSize = chat->arrowRect->GetSize();
    // The view is centred on 0, so the distance from the centre plus half the size covers both
    // opposite sides in one check. The 0.01 allows for rounding.
    EXPECT_LE(std::abs(bubble.x) + size.x / 2.0f, halfW + 0.01f);
    EXPECT_LE(std::abs(bubble.y) + size.y / 2.0f, halfH + 0.01f);
    EXPECT_LE(std::abs(arrow.x) + arrowSize.x / 2.0f, halfW + 0.01f);
    EXPECT_LE(std::abs(arrow.y) + arrowSize.y / 2.0f, halfH + 0.01f);

    // The bubble's near edge 120 units from the point, the arrow's 20, on the same side.
    const float bubbleGap = c.below ? c.point.y - (bubble.y + size.y / 2.0f) : (bubble.y - size.y / 2.0f) - c.point.y;
    // For a point at y 535 the bubble's upper edge lies at 415 and the arrow's at 515. For a point
    // at y 0 their lower edges lie at 120 and 20.
    const float arrowGap = c.below ? c.point.y - (arrow.y + arrowSize.y / 2.0f) : (arrow.y - arrowSize.y / 2.0f) - c.point.y;
    EXPECT_FLOAT_EQ(bubbleGap, TutorialChat::kChatGap);
    EXPECT_FLOAT_EQ(arrowGap, TutorialChat::kArrowGap);
    EXPECT_EQ(chat->arrowRect->GetLocalScale().y, c.below ? -1.0f : 1.0f);
    if (c.clamped) {
      // Held inside means pushed no further than needed: the outer edge lies exactly on the side
      // of the view. Points away from the sides keep bubble and arrow centred on their own x.
      EXPECT_FLOAT_EQ(std::abs(bubble.x) + size.x / 2.0f, halfW) << "the bubble rests on the side";
      EXPECT_FLOAT_EQ(std::abs(arrow.x) + arrowSize.x / 2.0f, halfW) << "the arrow rests on the side";
    } else {
      EXPECT_EQ(bubble.x, c.point.x);
      EXPECT_EQ(arrow.x, c.point.x);
    }
    // Closed before the next round, so each case is measured with a single bubble on the layer.
    chat->Close();
  }
}

TEST_F(TutorialTest, ASpeakerShowsWithNameAndPictureAndAReusedBubbleForgetsThem) {
  FinishedHints::MarkAll();
  StartGame();
  root->languageManager->SetLanguageId(1);
  int closed = 0;
  // The callback is wrapped in std::function<void()> because the arguments travel as std::any,
  // which would otherwise keep the lambda's own type.
  auto* chat = dynamic_cast<TutorialChat*>(ui->CreatePopupView(
      View::TutorialChat, {2, Vec3{0.0f, 0.0f, 0.0f}, CardIds::Hero, std::function<void()>([&closed] { ++closed; })}));
  ASSERT_NE(chat, nullptr);
  AdvanceSeconds(0.2f);
  EXPECT_TRUE(chat->avatar->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(chat->chatterName->GetText(), "Wanderer");
  // The hint's text comes from the English pack; the closing line below it, moved right by 45
  // spaces, is expected as the same fixed words whatever the pack.
  EXPECT_EQ(chat->content->GetText(), root->languageManager->GetLanguageText().tutorialChat.at(2) + "\n" +
                                          std::string(45, ' ') + "<#43536c>点击关闭</color>");
  Click(kAnywhere);
  EXPECT_EQ(closed, 1);
  // Clearing the layer touches the bubble once more after it was closed, which must not run the
  // callback a second time.
  ui->ClearPopUpwindow();
  EXPECT_EQ(closed, 1) << "the callback runs once";

  // The same object comes back without speaker or callback. Whatever the new arguments leave out
  // has to be reset, or the last speaker's picture would show and closed would reach 2.
  auto* reused = dynamic_cast<TutorialChat*>(ui->CreatePopupView(View::TutorialChat, {5, Vec3{0.0f, 0.0f, 0.0f}, -1}));
  EXPECT_EQ(reused, chat) << "the bubble comes from its pool";
  AdvanceSeconds(0.2f);
  EXPECT_FALSE(reused->avatar->GetGameObject()->IsActiveSelf());
  Click(kAnywhere);
  EXPECT_EQ(closed, 1) << "no callback given, none kept from the last use";
}

// Pictures of the bubbles a new run shows, kept in the temporary folder for a look.
class TutorialScreenshotTest : public TutorialTest, public ::testing::WithParamInterface<int> {
 protected:
  void Shoot(const std::string& name) {
    UseOffscreenRenderer();
    StepFrames(1);
    const std::string language = GetParam() == 0 ? "zh" : "en";
    // The prefix keeps these pictures apart from those of ScreenshotTest, which go to the same
    // folder.
    ASSERT_TRUE(SaveScreenshot(std::filesystem::temp_directory_path() / ("wf_tutorial_" + name + "_" + language + ".png")));
    EXPECT_GT(SamplesUnlikeTheCorner(), 20) << name << " looks blank";
  }
};

TEST_P(TutorialScreenshotTest, TheBubblesOfANewRun) {
  StartGame();
  root->languageManager->SetLanguageId(GetParam());
  // The menu's complaint that no cloud server answers fades first.
  AdvanceSeconds(4.0f);
  OpenBoard(false);
  // The merchant of a new run, then the pause button the open bubble left paused.
  ASSERT_EQ(NextHint(), 4);
  // The bubble stays hidden until it has been placed, so the picture is taken a little later.
  AdvanceSeconds(0.5f);
  Shoot("merchant");
  Click(kAnywhere);
  ASSERT_EQ(NextHint(), 6);
  AdvanceSeconds(0.5f);
  Shoot("paused");
}

TEST_P(TutorialScreenshotTest, TheGuideButtonsHintHeldInsideTheUpperRightCorner) {
  StartGame();
  root->languageManager->SetLanguageId(GetParam());
  AdvanceSeconds(4.0f);
  OpenBoard(false);
  // The tome is moved off the centre, where Create puts its cards. The merchant of the new run is
  // on the board as well, but hint 0 stands before 4 in the list.
  Create(CardIds::EvolutionTome)->GetTransform()->SetLocalPosition({-600.0f, -200.0f, 0.0f});
  ASSERT_EQ(NextHint(), 0);
  AdvanceSeconds(0.5f);
  Shoot("guide");
}

TEST_P(TutorialScreenshotTest, TheGearHintsOnTheBoardAndOverTheSheet) {
  StartGame();
  root->languageManager->SetLanguageId(GetParam());
  // The menu's complaint that no cloud server answers fades first.
  AdvanceSeconds(4.0f);
  OpenBoard(false);
  // The new run has a merchant, and the first bubble will pause the board. Finishing hints 4 and 6
  // beforehand keeps them from opening among the gear hints.
  for (const int shown : {4, 6}) manager->FinishTutorial(shown);
  const std::vector<CardBase*> heroes = board->FindCardByFunc([](const CardData& d) { return d.id == CardIds::Hero; });
  // The next line takes the first element, so the test ends here unless the new run has exactly
  // one hero.
  ASSERT_EQ(heroes.size(), 1u);
  CharacterData* hero = heroes[0]->GetCharacterData();
  SeedRandom seed(5);
  // The gear is given to the hero already on the board and left switched off; carrying it is
  // enough for hint 2.
  hero->equipmentDatas.emplace_back(40, 1, false, seed);
  hero->equipmentDatas.emplace_back(42, 3, false, seed);
  ASSERT_EQ(NextHint(), 2);
  AdvanceSeconds(0.5f);
  Shoot("gear");
  // This click finishes hint 2. Hint 3 then needs the sheet open on its equipment page, with the
  // rows that come from the gear added above.
  Click(kAnywhere);
  auto* sheet = dynamic_cast<CharDetail*>(
      ui->CreatePopupView(View::CharDetail, {std::shared_ptr<CharacterData>(heroes[0]->cData, hero)}));
  // The strip's mark is set along with the page, so that the picture shows the tab that belongs to
  // it.
  sheet->tabs->SetDefaultPos(CharDetail::kEquipmentTab);
  sheet->ReplaceView(CharDetail::kEquipmentTab);
  ASSERT_EQ(NextHint(), 3);
  AdvanceSeconds(0.5f);
  Shoot("sheet");
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialScreenshotTest, ::testing::Values(0, 1));

}  // namespace
}  // namespace wf::test
