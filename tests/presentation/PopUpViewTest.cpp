/*
 * Checks how an open view is tied to the language event, the click sound and its pool. Views come
 * from the fixture's OpenNote and go back to their pool on Close, so a test can hold a closed view
 * and compare it with the next one handed out. LoadViews has to run before a view can be opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "presentation/UIManager.h"
#include "tests/presentation/PopUpFixture.h"

namespace wf::test {
namespace {

class PopUpViewTest : public PopUpFixture {
 protected:
  long Clicks() const {
    const std::vector<std::string> clips = PlayedClips();
    return std::count(clips.begin(), clips.end(), "Click sound 1");
  }
};

TEST_F(PopUpViewTest, LanguageChangeRedrawsOpenViewsOnly) {
  LoadViews();
  NoteView* open = OpenNote(View::CharDetail);
  NoteView* closed = OpenNote(View::GameSetting);
  ASSERT_TRUE(open && closed);
  closed->Close();

  // Both views were opened, but Close took one off redrawText, so the single subscriber left is
  // the open view.
  root->languageManager->SetLanguageId(1);
  EXPECT_EQ(open->draws, 1);
  EXPECT_EQ(closed->draws, 0);
  EXPECT_EQ(root->languageManager->redrawText.Count(), 1u);
}

TEST_F(PopUpViewTest, ButtonsAndTogglesBelowTheViewPlayTheClickOnce) {
  LoadViews();
  NoteView* note = OpenNote(View::CharDetail);
  ASSERT_NE(note, nullptr);
  GameObject* object = note->GetGameObject();
  Button* close = object->FindChild("CloseButton")->GetComponent<Button>();
  Toggle* toggle = object->FindChild("Toggle")->GetComponent<Toggle>();

  close->Press();
  toggle->SetIsOn(true);
  // A button that was inactive when the view was made has its sound too.
  object->FindChild("HiddenButton")->SetActive(true);
  object->FindChild("HiddenButton")->GetComponent<Button>()->Press();
  StepFrames(3);
  // One click each for CloseButton, Toggle and HiddenButton. A sound attached twice to one of them
  // would raise the count.
  EXPECT_EQ(Clicks(), 3);

  // Reopened from the pool, the view does not add its sounds again.
  note->Close();
  ASSERT_EQ(OpenNote(View::CharDetail), note);
  close->Press();
  StepFrames(3);
  // The earlier three plus one: a second sound added on reopening would make this press count
  // twice and give 5.
  EXPECT_EQ(Clicks(), 4);
}

TEST_F(PopUpViewTest, CloseDropsTheViewFromBothEventsAndIsSafeTwice) {
  LoadViews();
  NoteView* note = OpenNote(View::CharDetail);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(ui->closePopup.Count(), 1u);
  note->Close();
  note->Close();
  EXPECT_EQ(ui->closePopup.Count(), 0u);
  EXPECT_EQ(root->languageManager->redrawText.Count(), 0u);
  EXPECT_EQ(ui->viewPoolDic[View::CharDetail].Size(), 1) << "parked once, handed out once";
  // The pool holds one view, so the first opening takes it out and the second has to get a
  // different object.
  EXPECT_EQ(OpenNote(View::CharDetail), note);
  EXPECT_NE(OpenNote(View::CharDetail), note);
}

}  // namespace
}  // namespace wf::test
