#pragma once
// The system clipboard, for the nickname and reward-code screens. While SDL video is not
// running (headless runs, tests) the text is kept in memory instead, so the round trip still works.
#include <string>
#include <string_view>

namespace wf {

class Clipboard {
 public:
  // Text up to the first NUL character is kept; the system clipboard cannot hold more.
  static void SetText(std::string_view text);
  // Empty when the clipboard holds no text.
  static std::string GetText();
  static bool HasText();
};

}  // namespace wf
