/*
 * Edits a UTF-8 string at a caret held as a byte offset that must stay on a code point boundary.
 * New text passes through Clean, which applies the character limit, and edits end in Changed,
 * which refreshes the visuals before telling listeners. Refresh derives what is shown from text,
 * composition and caret, so code that alters one of these must call it afterwards. Update handles
 * just the blinking.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/loop/Time.h"
#include "platform/render/Canvas.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Utf8.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FontLibrary.h"

namespace wf {
namespace {

// Half of one blink: the caret shows for this long, then hides for as long.
constexpr double kBlinkHalfPeriod = 0.53;

// Covers line breaks and tabs too, which is what keeps pasted text on a single line.
bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0); }

}  // namespace

std::size_t InputField::Room(std::size_t keptCodePoints) const {
  if (characterLimit <= 0) return std::numeric_limits<std::size_t>::max();
  const auto limit = static_cast<std::size_t>(characterLimit);
  // Checked before subtracting, because the unsigned difference would wrap to a huge room when the
  // text is already at the limit.
  return keptCodePoints >= limit ? 0 : limit - keptCodePoints;
}

std::string InputField::Clean(std::string_view value, std::size_t room) const {
  std::string result;
  std::size_t offset = 0;
  char32_t c = 0;
  std::size_t count = 0;
  while (count < room && offset < value.size()) {
    Utf8::DecodeNext(value, offset, c);
    // Dropped characters do not use up room: with room for 2, "a", a line break, "b", "c" gives
    // "ab".
    if (IsControl(c)) continue;
    Utf8::Append(result, c);
    ++count;
  }
  return result;
}

// The new value replaces the old text, so nothing is kept and the whole limit is available.
void InputField::SetText(std::string_view value) { Assign(Clean(value, Room(0)), true); }

void InputField::SetTextWithoutNotify(std::string_view value) { Assign(Clean(value, Room(0)), false); }

void InputField::Assign(std::string value, bool notify) {
  // Setting the same text again leaves the caret alone and raises no event.
  if (value == text) return;
  text = std::move(value);
  caret = text.size();
  if (notify) {
    Changed();
  } else {
    Refresh();
  }
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit = std::max(0, limit);
  if (characterLimit > 0 && Utf8::Count(text) > static_cast<std::size_t>(characterLimit)) {
    text = std::string(Utf8::Truncate(text, static_cast<std::size_t>(characterLimit)));
    // The cut takes text off the end, so a caret before the cut stays where it was and one beyond
    // it moves to the new end.
    caret = std::min(caret, text.size());
    Changed();
  }
}

// Converts the byte offset to code points: in "中a" a caret at byte 3 is position 1, as the first
// character takes three bytes.
std::size_t InputField::GetCaretPosition() const { return Utf8::Count(std::string_view(text).substr(0, caret)); }

void InputField::SetCaretPosition(std::size_t codePoints) {
  caret = Utf8::Truncate(text, codePoints).size();
  blinkStart = Time::RealtimeSinceStart();
  Refresh();
}

void InputField::ActivateInputField() {
  if (IsInteractable()) EventSystem::Instance().SetSelected(GetGameObject());
}

void InputField::DeactivateInputField() {
  // The check keeps a field without the focus from taking it away from another object.
  if (EventSystem::Instance().GetSelected() == GetGameObject()) EventSystem::Instance().SetSelected(nullptr);
}

void InputField::Start() { Refresh(); }

void InputField::Update() {
  Selectable::Update();
  if (Image* bar = caretImage.Get()) {
    const double shown = Time::RealtimeSinceStart() - blinkStart;
    // One cycle is 1.06 seconds, visible in the first half. Editing resets blinkStart, so the
    // caret shows at once: 0.2 seconds after a key it is visible, at 0.7 it is hidden.
    const bool visible = focused && std::fmod(shown, 2.0 * kBlinkHalfPeriod) < kBlinkHalfPeriod;
    bar->SetEnabled(visible);
  }
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (!IsInteractable()) return;
  ActivateInputField();
  // Must follow the activation, because OnSelect puts the caret at the end. It is skipped while
  // composing: the label then shows the composition as well, and offsets into text no longer match
  // it.
  if (const Text* label = textComponent.Get(); label != nullptr && composition.empty()) {
    const Vec2 local = EventSystem::DesignToLocal(*label->GetGameObject(), eventData.position);
    caret = NearestOffset(local.x);
    blinkStart = Time::RealtimeSinceStart();
    Refresh();
  }
}

void InputField::OnSelect() {
  focused = true;
  caret = text.size();
  blinkStart = Time::RealtimeSinceStart();
  // The bar has to exist before Refresh, which sizes and places it.
  EnsureCaret();
  if (const RectTransform* rect = GetRectTransform()) {
    const Rect local = rect->GetRect();
    const Affine2D toDesign = Canvas::LocalToDesign(*GetGameObject());
    const Rect design = Rect::FromMinMax(toDesign.Apply(local.Min()), toDesign.Apply(local.Max()));
    EventSystem::Instance().SetTextInputRect(design);
  }
  Refresh();
}

void InputField::OnDeselect() {
  focused = false;
  composition.clear();
  Refresh();
  onEndEdit.Raise(text);
}

void InputField::OnTextInput(const std::string& utf8) {
  // Cleared before inserting, so that the committed text replaces the composition on screen.
  composition.clear();
  Insert(utf8);
}

void InputField::OnTextComposition(const std::string& utf8) {
  // The character limit is not applied here; it takes effect when the text is committed through
  // Insert.
  composition = Clean(utf8, std::numeric_limits<std::size_t>::max());
  Refresh();
}

void InputField::OnKeyDown(KeyCode key) {
  // While the input method composes, the editing keys are its own.
  if (!composition.empty()) return;
  switch (key) {
    case KeyCode::Backspace:
      if (caret > 0) EraseRange(Utf8::PrevOffset(text, caret), caret);
      break;
    case KeyCode::Delete:
      if (caret < text.size()) EraseRange(caret, Utf8::NextOffset(text, caret));
      break;
    case KeyCode::Left:
      caret = Utf8::PrevOffset(text, caret);
      break;
    case KeyCode::Right:
      caret = Utf8::NextOffset(text, caret);
      break;
    case KeyCode::Home:
      caret = 0;
      break;
    case KeyCode::End:
      caret = text.size();
      break;
    case KeyCode::Return:
    case KeyCode::Escape:
      DeactivateInputField();
      return;
    // Insert refreshes by itself, so the shared steps after the switch are skipped.
    case KeyCode::Paste:
      Insert(Clipboard::GetText());
      return;
    case KeyCode::Copy:
      Clipboard::SetText(text);
      return;
  }
  blinkStart = Time::RealtimeSinceStart();
  Refresh();
}

void InputField::Insert(std::string_view utf8) {
  // Input too long is cut, not refused: with a limit of 5 and "abc" in the field, pasting "wxyz"
  // inserts "wx".
  const std::string piece = Clean(utf8, Room(Utf8::Count(text)));
  if (piece.empty()) {
    // Still needed when nothing goes in, because OnTextInput may just have cleared a composition
    // that is on screen.
    Refresh();
    return;
  }
  text.insert(caret, piece);
  caret += piece.size();
  Changed();
}

// Both offsets must lie on code point boundaries, or the text would stop being valid UTF-8.
void InputField::EraseRange(std::size_t begin, std::size_t end) {
  text.erase(begin, end - begin);
  caret = begin;
  Changed();
}

void InputField::Changed() {
  blinkStart = Time::RealtimeSinceStart();
  Refresh();
  // Raised last, so listeners find the text, caret and label already up to date.
  onValueChanged.Raise(text);
}

void InputField::Refresh() {
  const std::string shown = composition.empty() ? text : text.substr(0, caret) + composition + text.substr(caret);
  if (Text* label = textComponent.Get()) {
    // With rich text on, typed markup could be interpreted instead of shown, and byte offsets into
    // the string would no longer match the label.
    label->SetRichText(false);
    label->SetWrapping(false);
    label->SetText(shown);
  }
  if (Graphic* hint = placeholder.Get()) hint->SetEnabled(shown.empty());
  Image* bar = caretImage.Get();
  Text* label = textComponent.Get();
  if (bar == nullptr || label == nullptr) return;
  // The caret sits behind the composition: "ab" with the caret at 1 and composition "xy" shows
  // "axyb" with the bar at offset 3.
  const std::size_t caretInShown = caret + composition.size();
  const Rect bounds = label->GetTextBounds();
  const float height = label->GetFontSize() * 1.15f;
  const bool empty = label->GetLayout().Lines().empty();
  // Without lines there is no text to centre on, so the label's own rectangle gives the height of
  // the bar.
  const float centreY = empty ? label->GetLocalRect().Center().y : bounds.Center().y;
  RectTransform* rect = bar->GetRectTransform();
  rect->SetSize({caretWidth, height});
  rect->SetLocalPosition({CaretX(caretInShown), centreY, 0.0f});
  bar->color = caretColor;
}

// Walks the pieces of the first line, counting bytes, until one contains the offset, then measures
// how far into that piece it lies. An offset past the last piece gives the end of the line.
float InputField::CaretX(std::size_t displayOffset) {
  Text* label = textComponent.Get();
  if (label == nullptr) return 0.0f;
  const TextLayout& layout = label->GetLayout();
  const Rect bounds = label->GetTextBounds();
  // With nothing laid out, the caret goes where the first character would appear for the label's
  // alignment.
  if (layout.Pieces().empty() || layout.Face() == nullptr) {
    const Rect area = label->GetLocalRect();
    switch (label->GetHorizontalAlignment()) {
      case HorizontalAlignment::Left: return area.XMin();
      case HorizontalAlignment::Center: return area.Center().x;
      case HorizontalAlignment::Right: return area.XMax();
    }
  }
  std::size_t consumed = 0;
  float x = 0.0f;
  for (const TextPiece& piece : layout.Pieces()) {
    if (piece.line != 0) break;
    if (displayOffset <= consumed + piece.text.size()) {
      const std::size_t inside = displayOffset - consumed;
      if (inside == piece.text.size()) return bounds.XMin() + piece.x + piece.width;
      const int px = std::max(1, static_cast<int>(std::lround(piece.size)));
      const std::shared_ptr<Font> font = FontLibrary::Instance().GetFont(*layout.Face(), px, piece.style);
      const int whole = font ? font->MeasureWidth(piece.text) : 0;
      if (whole <= 0) return bounds.XMin() + piece.x;
      const float part = static_cast<float>(font->MeasureWidth(std::string_view(piece.text).substr(0, inside)));
      // The font measures at a whole pixel size, so only the ratio is used: a prefix of 40 out of
      // 120 in a piece 60 wide lies 20 from its start.
      return bounds.XMin() + piece.x + piece.width * part / static_cast<float>(whole);
    }
    consumed += piece.text.size();
    x = piece.x + piece.width;
  }
  return bounds.XMin() + x;
}

// Tries the caret position at every code point boundary, the end of the text included, so the
// result can be used as the caret directly. On a tie the earlier one wins. Each step measures
// text, so the cost grows quickly with length.
std::size_t InputField::NearestOffset(float localX) {
  std::size_t best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t offset = 0;; offset = Utf8::NextOffset(text, offset)) {
    const float distance = std::abs(CaretX(offset) - localX);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = offset;
    }
    // Tested after measuring, so that the position behind the last character is also a candidate;
    // empty text yields 0.
    if (offset >= text.size()) break;
  }
  return best;
}

void InputField::EnsureCaret() {
  Text* label = textComponent.Get();
  // Makes the bar at most once while it exists. Without a text component there is no parent for
  // it, and Refresh then leaves the caret out.
  if (caretImage.Get() != nullptr || label == nullptr) return;
  GameObject* bar = GameObject::CreateUI("Caret", label->GetGameObject());
  Image* image = bar->AddComponent<Image>();
  image->sprite = Sprite::White();
  image->raycastTarget = false;
  image->color = caretColor;
  caretImage = image;
}

}  // namespace wf
