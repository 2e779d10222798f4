#include "presentation/Warning.h"

#include <string_view>

#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "platform/services/Log.h"
#include "platform/ui/Text.h"

namespace {

std::string MessageOf(const std::any& value) {
  if (!value.has_value()) return {};
  if (const auto* text = std::any_cast<std::string>(&value)) return *text;
  if (const auto* text = std::any_cast<const char*>(&value)) return *text != nullptr ? *text : "";
  if (const auto* text = std::any_cast<std::string_view>(&value)) return std::string(*text);
  throw std::bad_any_cast();
}

std::function<void()> ActionOf(const std::any& value) {
  if (!value.has_value()) return {};
  return std::any_cast<std::function<void()>>(value);
}

void Show(wf::Text* label, std::string_view text) {
  if (label != nullptr) label->SetText(text);
}

}  // namespace

void Warning::Init(const ViewArgs& args) {
  if (args.empty()) {
    // Opening the dialog without its message is a caller's mistake; it still opens, empty, so
    // the player can close it.
    wf::Log::Error("Warning opened without a message");
    warningCont.clear();
  } else {
    warningCont = MessageOf(args[0]);
  }
  determine1 = args.size() >= 2 ? ActionOf(args[1]) : nullptr;
  cancel1 = args.size() >= 3 ? ActionOf(args[2]) : nullptr;
  DrawText();
}

void Warning::DrawText() {
  const Language::Table& texts = GameManager::instance->languageManager->GetLanguageText().warning;
  Show(title, texts.at(0));
  Show(content, warningCont);
  Show(determineTt, texts.at(1));
  Show(cancelTt, texts.at(2));
}

void Warning::Determine() {
  // Copied first: Close parks the dialog, and the action may open it again with new actions.
  const std::function<void()> action = determine1;
  Close();
  if (action) action();
}

void Warning::Cancel() {
  const std::function<void()> action = cancel1;
  Close();
  if (action) action();
}
