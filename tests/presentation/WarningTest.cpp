/*
 * Opens the message dialog, clicks its buttons by screen position and checks its texts, the
 * actions that ran and whether it is still open. The arguments go by position: the message, then
 * the confirm action, then the cancel action, and the later ones may be left out. A closed dialog
 * is parked and reused, so the tests still read a Warning pointer after its dialog has closed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "presentation/UIManager.h"
#include "presentation/Warning.h"
#include "tests/presentation/PopUpFixture.h"

namespace wf::test {
namespace {

// Where the dialog's buttons stand on the screen.
constexpr Vec2 kConfirm{165, -146};
constexpr Vec2 kCancel{-165, -146};

class WarningTest : public PopUpFixture {
 protected:
  void SetUp() override {
    PopUpFixture::SetUp();
    LoadViews();
  }
  // Gives nullptr when the opened view is not a Warning, which is why some tests assert on the
  // result before reading it.
  Warning* OpenWarning(const ViewArgs& args) { return dynamic_cast<Warning*>(Open(View::Warning, args)); }
  // Counts the children of the pop-up parent, so 0 requires a closed dialog to have left that
  // parent, not just to be hidden under it.
  int OpenDialogs() const { return ui->popupWindowParent->GetChildCount(); }
};

TEST_F(WarningTest, OneArgumentShowsTheTextAndBothButtonsOnlyClose) {
  for (const Vec2 button : {kConfirm, kCancel}) {
    Warning* warning = OpenWarning({std::string("确定要离开吗？")});
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->title->GetText(), "提示");
    EXPECT_EQ(warning->content->GetText(), "确定要离开吗？");
    EXPECT_EQ(warning->determineTt->GetText(), "确定");
    EXPECT_EQ(warning->cancelTt->GetText(), "取消");
    Click(button);
    EXPECT_EQ(OpenDialogs(), 0);
    EXPECT_FALSE(warning->IsOpen());
  }
}

TEST_F(WarningTest, ThreeArgumentsRunTheirActionAfterTheDialogHasClosed) {
  std::vector<std::string> ran;
  Warning* warning = nullptr;
  // Captures the pointer by reference: it is still null here and is set by the OpenWarning below.
  // An action run too early would record "confirm, open" and fail the comparison.
  const std::function<void()> confirm = [&] { ran.push_back(warning->IsOpen() ? "confirm, open" : "confirm"); };
  const std::function<void()> cancel = [&] { ran.push_back(warning->IsOpen() ? "cancel, open" : "cancel"); };

  warning = OpenWarning({std::string("删除存档？"), confirm, cancel});
  Click(kConfirm);
  warning = OpenWarning({std::string("删除存档？"), confirm, cancel});
  Click(kCancel);
  EXPECT_EQ(ran, (std::vector<std::string>{"confirm", "cancel"}));

  // The pooled dialog keeps no action from its last use.
  warning = OpenWarning({std::string("只是提示")});
  Click(kConfirm);
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(WarningTest, AnActionMayOpenTheDialogAgain) {
  std::vector<std::string> ran;
  const std::function<void()> second = [&] { ran.push_back("second"); };
  const std::function<void()> first = [&] {
    ran.push_back("first");
    // The empty function holds the confirm position, so that "second" lands on the cancel button.
    OpenWarning({std::string("再确认一次"), std::function<void()>(), second});
  };
  Warning* warning = OpenWarning({std::string("确认"), first});
  Click(kConfirm);
  ASSERT_EQ(OpenDialogs(), 1);
  EXPECT_EQ(warning->content->GetText(), "再确认一次") << "the parked dialog was reused";
  // Confirm has an empty action this time, so the click just closes the dialog and the list stays
  // at "first".
  Click(kConfirm);
  EXPECT_EQ(ran, std::vector<std::string>{"first"});
  OpenWarning({std::string("再确认一次"), std::function<void()>(), second});
  Click(kCancel);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(WarningTest, TextsFollowTheLanguageAndAMissingMessageShowsNone) {
  Warning* warning = OpenWarning({std::any()});
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->content->GetText(), "");
  // The language changes while the dialog is open, and its labels must follow without a reopening.
  root->languageManager->SetLanguageId(1);
  EXPECT_EQ(warning->title->GetText(), "Notice");
  EXPECT_EQ(warning->determineTt->GetText(), "Confirm");
  EXPECT_EQ(warning->cancelTt->GetText(), "Cancel");
  warning->Close();

  // Opened without any argument it still opens, empty, and closes.
  warning = OpenWarning({});
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->content->GetText(), "");
  EXPECT_TRUE(Logged("Warning opened without a message"));
  Click(kCancel);
  EXPECT_EQ(OpenDialogs(), 0);
}

}  // namespace
}  // namespace wf::test
