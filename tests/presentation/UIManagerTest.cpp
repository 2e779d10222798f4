#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "presentation/PausableBoard.h"
#include "presentation/UIManager.h"
#include "tests/presentation/PopUpFixture.h"

namespace wf::test {
namespace {

class UIManagerTest : public PopUpFixture {};

// The board as the pop-ups see it: a clock that can be paused and a layer of running battles.
class StubBoard : public Component, public PausableBoard {
 public:
  static inline StubBoard* open = nullptr;
  GameObject* battleParent = nullptr;

  bool IsPaused() const { return paused; }
  void SetIsPaused(bool value) override { paused = value; }
  bool ShowsBattle() const override { return battleParent->GetChildCount() > 0; }

 private:
  bool paused = false;
};

std::vector<View> Registered(const UIManager& ui) {
  std::vector<View> keys;
  for (const auto& [view, pfb] : ui.viewPfbDic) {
    EXPECT_TRUE(ui.viewPoolDic.contains(view));
    keys.push_back(view);
  }
  return keys;
}

TEST_F(UIManagerTest, InitRegistersEveryScreenTemplateAndReportsProgress) {
  std::vector<std::pair<int, int>> progress;
  ui->LoadProgress.Subscribe([&](int loaded, int total) { progress.emplace_back(loaded, total); });
  LoadViews();

  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
  for (const char* line : {"加载进度: 20% (1/5)", "加载进度: 60% (3/5)", "加载进度: 100% (5/5)", "所有弹窗加载完成"}) {
    EXPECT_TRUE(Logged(line)) << line;
  }
  // The template without a PopUpView counts but is not registered; reading a template's key
  // wakes nothing up.
  EXPECT_EQ(Registered(*ui), (std::vector<View>{View::MainGame, View::Warning, View::CharDetail, View::GameSetting}));
  EXPECT_TRUE(notes.empty());
  // The start-up ends by opening the main menu, which this catalog lacks.
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"找不到UI"});
  EXPECT_EQ(ui->popupWindowParent->GetChildCount(), 0);
}

TEST_F(UIManagerTest, TemplateLoadFailuresAreLoggedAndNoScreenOpens) {
  struct Case {
    bool screens;
    std::vector<std::string> extra;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {false, {}, "获取资源定位失败: no template asset carries the label \"PopUpView\""},
      {true, {R"({"key": "Test/Unbuilt", "type": "template", "labels": ["PopUpView"]})"}, "弹窗加载失败: "},
  };
  for (const Case& c : cases) {
    withFixtureScreens = c.screens;
    extraEntries = c.extra;
    RewriteCatalog();
    LoadViews();
    StepFrames(3);
    EXPECT_TRUE(Logged(c.logged)) << c.logged;
    EXPECT_FALSE(Logged("所有弹窗加载完成")) << c.logged;
    EXPECT_TRUE(ToastTexts().empty()) << "no main menu is attempted after " << c.logged;
  }
  // The failing batch still registered the templates that did load.
  EXPECT_TRUE(ui->viewPfbDic.contains(View::Warning));
}

TEST_F(UIManagerTest, AViewWithoutTemplateShowsTheToastAndOpensNothing) {
  EXPECT_EQ(Open(View::Warning), nullptr) << "the registry is empty before Init";
  LoadViews();
  EXPECT_EQ(Open(View::CardGuide), nullptr);
  EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"找不到UI", "找不到UI", "找不到UI"}));
  EXPECT_EQ(ui->popupWindowParent->GetChildCount(), 0);
}

TEST_F(UIManagerTest, ViewsOpenInOrderOnTheirLayerAndAreReusedFromTheirPool) {
  LoadViews();
  NoteView* note = OpenNote(View::CharDetail);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(notes, (std::vector<std::string>{"create:4", "init:4"}));
  EXPECT_EQ(note->GetGameObject()->GetParent(), ui->popupWindowParent);
  EXPECT_TRUE(note->IsOpen());

  note->GetTransform()->SetLocalPosition({300, 200, 0});
  note->Close();
  EXPECT_FALSE(note->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(ui->popupWindowParent->GetChildCount(), 0);
  EXPECT_EQ(ui->viewPoolDic[View::CharDetail].Size(), 1);

  notes.clear();
  EXPECT_EQ(OpenNote(View::CharDetail), note);
  EXPECT_EQ(notes, std::vector<std::string>{"init:4"}) << "the creation step runs once per object";
  EXPECT_EQ(note->GetTransform()->GetLocalPosition(), Vec3(0, 0, 0));

  // A second opening while the first is open makes a new copy.
  NoteView* second = OpenNote(View::CharDetail);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, note);
  EXPECT_EQ(ui->popupWindowParent->GetChildCount(), 2);

  // The board goes on its own layer and is no pop-up.
  NoteView* board = OpenNote(View::MainGame);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->GetGameObject()->GetParent(), ui->battleParent);
  EXPECT_EQ(ui->popupWindowParent->GetChildCount(), 2);
}

TEST_F(UIManagerTest, TheBlockerHoldsWhileAnyPopUpIsOpenAndTheNewestStaysActive) {
  LoadViews();
  // The board under every pop-up: a full-screen button.
  GameObject* boardArea = GameObject::CreateUI("BoardArea", ui->battleParent);
  boardArea->GetRectTransform()->SetSize({1920, 1080});
  boardArea->AddComponent<Image>();
  int boardClicks = 0;
  boardArea->AddComponent<Button>()->onClick.Subscribe([&] { ++boardClicks; });
  const Vec2 besideThePopUps{800, 450};

  Click(besideThePopUps);
  EXPECT_EQ(boardClicks, 1);

  NoteView* older = OpenNote(View::CharDetail);
  NoteView* newer = OpenNote(View::GameSetting);
  ASSERT_TRUE(older && newer);
  EXPECT_EQ(ui->popupWindowParent->GetChild(1), newer->GetGameObject());
  Click(besideThePopUps);
  EXPECT_EQ(boardClicks, 1);
  // The covering variant shows the newest pop-up alone.
  ui->UpdatePopUpwindowChildrenCover();
  EXPECT_FALSE(older->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(newer->GetGameObject()->IsActiveSelf());

  // The hidden older pop-up comes back when the newer one closes.
  newer->Close();
  EXPECT_TRUE(older->GetGameObject()->IsActiveSelf());
  Click(besideThePopUps);
  EXPECT_EQ(boardClicks, 1) << "one pop-up is still open";

  older->Close();
  Click(besideThePopUps);
  EXPECT_EQ(boardClicks, 2);
}

TEST_F(UIManagerTest, APopUpPausesTheBoardOnlyWhileItShowsNoBattle) {
  // Only the board's clock and its battle layer matter here.
  GameObject* boardObject = GameObject::CreateUI("Board", ui->battleParent);
  StubBoard* board = boardObject->AddComponent<StubBoard>();
  StubBoard::open = board;
  const PausableBoard::Find installed = PausableBoard::current;
  PausableBoard::current = []() -> PausableBoard* { return StubBoard::open; };
  board->battleParent = GameObject::CreateUI("Battles", boardObject);
  LoadViews();
  EXPECT_FALSE(board->IsPaused()) << "the start-up opened no pop-up";

  NoteView* note = OpenNote(View::CharDetail);
  EXPECT_TRUE(board->IsPaused());
  note->Close();
  EXPECT_TRUE(board->IsPaused()) << "closing the last pop-up does not resume the board";

  board->SetIsPaused(false);
  GameObject* battle = GameObject::CreateUI("Battle", board->battleParent);
  note = OpenNote(View::CharDetail);
  NoteView* other = OpenNote(View::GameSetting);
  EXPECT_FALSE(board->IsPaused()) << "a battle keeps the clock";

  // The battle ends while two pop-ups are open: the next change of pop-ups pauses the board.
  battle->SetParent(nullptr);
  GameObject::Destroy(battle);
  other->Close();
  EXPECT_TRUE(board->IsPaused());
  note->Close();
  StubBoard::open = nullptr;
  PausableBoard::current = installed;
}

TEST_F(UIManagerTest, ClearPopUpwindowClosesEveryViewAndPutsTheTooltipAway) {
  LoadViews();
  NoteView* board = OpenNote(View::MainGame);
  NoteView* first = OpenNote(View::CharDetail);
  NoteView* second = OpenNote(View::GameSetting);
  ASSERT_TRUE(board && first && second);
  GameObject* tooltip = ui->CreateAffixDes("Tip", {0, 0});
  ASSERT_NE(tooltip, nullptr);

  notes.clear();
  ui->ClearPopUpwindow();
  EXPECT_EQ(notes, (std::vector<std::string>{"close:1", "close:4", "close:9"}));
  EXPECT_EQ(ui->battleParent->GetChildCount(), 0);
  EXPECT_EQ(ui->popupWindowParent->GetChildCount(), 0);
  EXPECT_FALSE(tooltip->IsActiveSelf());
  EXPECT_EQ(ui->affixDesPool.Size(), 1);
  EXPECT_EQ(ui->closePopup.Count(), 0u);

  // Nothing is left to close a second time.
  notes.clear();
  ui->ClearPopUpwindow();
  EXPECT_TRUE(notes.empty());
}

}  // namespace
}  // namespace wf::test
