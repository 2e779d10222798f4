/*
 * Drives a text field through injected pointer, key, text and composition events and checks the
 * text, caret, focus and notifications that result. The fixture puts the field on an image with a
 * label and a placeholder below it, and its two subscriptions append to changes and ends, so a
 * test compares the whole sequence of notifications and not just the last one. A test has to click
 * the field before it types, because text that arrives without focus is dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Image.h"
#include "platform/services/Clipboard.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace wf::test {
namespace {

class InputFieldTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    GameObject* obj = MakeImage(canvas, "Field", {0, 0}, {600, 80});
    field = obj->AddComponent<InputField>();
    label = MakeObject(obj, "Text", {0, 0}, {560, 60})->AddComponent<Text>();
    label->SetFontSize(36);
    label->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    // Neither text may take the pointer, so that a press on top of them lands on the image that
    // carries the field.
    label->raycastTarget = false;
    hint = MakeObject(obj, "Placeholder", {0, 0}, {560, 60})->AddComponent<Text>();
    hint->SetText("输入昵称");
    hint->raycastTarget = false;
    field->textComponent = label;
    field->placeholder = hint;
    field->onValueChanged.Subscribe([this](const std::string& text) { changes.push_back(text); });
    field->onEndEdit.Subscribe([this](const std::string& text) { ends.push_back(text); });
    Frame();
  }

  void Type(const std::string& text) { Events().InjectText(text); }
  void Key(KeyCode key) { Events().InjectKey(key); }

  InputField* field = nullptr;
  Text* label = nullptr;
  Text* hint = nullptr;
  std::vector<std::string> changes;
  std::vector<std::string> ends;
};

TEST_F(InputFieldTest, LimitCountsCodePointsAndBackspaceRemovesWholeCharacters) {
  field->SetCharacterLimit(5);
  Click({0, 0});
  ASSERT_TRUE(field->IsFocused());

  Type("你好");
  // Only part of this insert fits: two characters are in, the limit is five, so three of the five
  // new ones are kept.
  Type("世界和平啊");
  EXPECT_EQ(field->GetText(), "你好世界和");
  // A full field takes nothing more and reports no change.
  Type("a");
  EXPECT_EQ(changes, (std::vector<std::string>{"你好", "你好世界和"}));

  Key(KeyCode::Backspace);
  EXPECT_EQ(field->GetText(), "你好世界");
  Key(KeyCode::Left);
  Key(KeyCode::Left);
  // The caret went from 4 to 2, so this removes the second character and leaves the caret at 1.
  Key(KeyCode::Backspace);
  EXPECT_EQ(field->GetText(), "你世界");
  EXPECT_EQ(field->GetCaretPosition(), 1u);
  Type("A");
  Key(KeyCode::Delete);
  EXPECT_EQ(field->GetText(), "你A界");
  Key(KeyCode::Home);
  Key(KeyCode::Backspace);
  Key(KeyCode::End);
  Key(KeyCode::Delete);
  EXPECT_EQ(field->GetText(), "你A界");
  EXPECT_EQ(label->GetText(), "你A界");
}

TEST_F(InputFieldTest, CompositionShowsAtTheCaretUntilCommitted) {
  Click({0, 0});
  Type("ab");
  Key(KeyCode::Left);
  Events().InjectComposition("ni");
  EXPECT_EQ(field->GetText(), "ab");
  EXPECT_EQ(label->GetText(), "anib");
  // The input method owns the editing keys while it composes.
  Key(KeyCode::Backspace);
  EXPECT_EQ(field->GetText(), "ab");
  Events().InjectComposition("nih");
  Type("你");
  EXPECT_EQ(field->GetText(), "a你b");
  EXPECT_EQ(label->GetText(), "a你b");
  EXPECT_EQ(field->GetComposition(), "");
  EXPECT_EQ(changes, (std::vector<std::string>{"ab", "a你b"}));
}

TEST_F(InputFieldTest, PasteAndCodeObeyTheSameRules) {
  field->SetCharacterLimit(6);
  Clipboard::SetText("CODE\n12345");
  Click({0, 0});
  Key(KeyCode::Paste);
  // The line break is dropped before the limit is applied; had it counted, the result would end at
  // the 1.
  EXPECT_EQ(field->GetText(), "CODE12");

  field->SetText("名字\x01\xff很长很长很长");
  // The control byte vanishes, while the invalid byte becomes U+FFFD and uses up one of the six
  // places.
  EXPECT_EQ(field->GetText(), "名字\xEF\xBF\xBD很长很");
  // Lowering the limit cuts the existing text at once and is reported as a change.
  field->SetCharacterLimit(2);
  EXPECT_EQ(field->GetText(), "名字");
  field->SetTextWithoutNotify("");
  EXPECT_EQ(changes, (std::vector<std::string>{"CODE12", "名字\xEF\xBF\xBD很长很", "名字"}));

  Key(KeyCode::Copy);
  EXPECT_EQ(Clipboard::GetText(), "");
}

TEST_F(InputFieldTest, FocusComesFromPressesAndTheEditEndsOnceWithTheText) {
  Type("lost");
  EXPECT_EQ(field->GetText(), "");
  EXPECT_TRUE(hint->IsEnabled());

  Click({0, 0});
  Type("Wren");
  EXPECT_FALSE(hint->IsEnabled());
  Key(KeyCode::Return);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(Events().GetSelected(), nullptr);
  Type("x");

  Click({0, 0});
  Type("fold");
  // This press is outside the 80-unit-high field, so it ends the edit just as Return did.
  Click({0, 400});
  EXPECT_EQ(ends, (std::vector<std::string>{"Wren", "Wrenfold"}));
}

TEST_F(InputFieldTest, PressPutsTheCaretAtTheNearestCharacter) {
  Click({0, 0});
  Type("abcdef");
  // The text starts at the label's left edge, x = -280.
  Click({-295, 0});
  EXPECT_EQ(field->GetCaretPosition(), 0u);
  Click({250, 0});
  EXPECT_EQ(field->GetCaretPosition(), 6u);
  Type("!");
  EXPECT_EQ(field->GetText(), "abcdef!");
}

}  // namespace
}  // namespace wf::test
