#pragma once
// A single-line text field. A press focuses it (the event system's selected object) and puts the
// caret at the nearest character; typed text, input-method text (Chinese through pinyin) and
// pasted text go in at the caret, Backspace and Delete remove whole characters, Return or Escape
// or a press elsewhere ends the edit.
//
// The text is kept as valid UTF-8 without control characters; the character limit counts code
// points (a Chinese character is one), and input past it is cut at the limit. Text set from code
// obeys the same rules. onValueChanged fires after every change (typing, deleting, pasting,
// SetText); onEndEdit when the field loses the focus, with the final text. The input method's
// composition is shown at the caret but is not part of the text until committed.
//
// Visuals: textComponent shows the text (rich text off, no wrapping), placeholder shows while the
// text is empty, and a caret bar is made as a child of the text object the first time the field
// is focused.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/event/Event.h"
#include "platform/render/Image.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/ISelectHandler.h"
#include "platform/ui/ITextInputHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace wf {

class InputField : public Selectable, public ISelectHandler, public ITextInputHandler {
 public:
  ObjectRef<Text> textComponent;
  ObjectRef<Graphic> placeholder;
  Color caretColor{0.2f, 0.22f, 0.27f, 1.0f};
  float caretWidth = 3.0f;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);
  void SetTextWithoutNotify(std::string_view value);
  // Most code points the text may hold; 0 for no limit. Lowering it cuts the text (notifying).
  int GetCharacterLimit() const { return characterLimit; }
  void SetCharacterLimit(int limit);

  bool IsFocused() const { return focused; }
  // Focuses the field as a press would, or takes the focus away.
  void ActivateInputField();
  void DeactivateInputField();
  // Caret position in code points from the start.
  std::size_t GetCaretPosition() const;
  void SetCaretPosition(std::size_t codePoints);
  const std::string& GetComposition() const { return composition; }

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(const std::string& utf8) override;
  void OnTextComposition(const std::string& utf8) override;
  void OnKeyDown(KeyCode key) override;

 private:
  // value made valid and single-line, cut to what the limit leaves room for.
  std::string Clean(std::string_view value, std::size_t room) const;
  std::size_t Room(std::size_t keptCodePoints) const;
  void Assign(std::string value, bool notify);
  void Insert(std::string_view utf8);
  void EraseRange(std::size_t begin, std::size_t end);
  void Changed();
  void Refresh();
  // Caret x (text object's local units) for a byte offset into what the text object shows.
  float CaretX(std::size_t displayOffset);
  std::size_t NearestOffset(float localX);
  void EnsureCaret();

  std::string text;
  std::string composition;
  std::size_t caret = 0;
  int characterLimit = 0;
  bool focused = false;
  double blinkStart = 0.0;
  ObjectRef<Image> caretImage;
};

}  // namespace wf
