#pragma once
// What the layers below the interface ask of it. The interface installs these when its manager
// is created; until then, and in programs without screens (data tests, tools), they do
// nothing, so a rule checked without the game around it runs silently.
#include <string_view>

class ScreenHooks {
 public:
  using StartScreens = void (*)();
  using Remind = void (*)(std::string_view content);

  // Every language pack has arrived: the screens can start.
  static void CallStartScreens() {
    if (startScreens != nullptr) startScreens();
  }
  // A toast with this text.
  static void CallRemind(std::string_view content) {
    if (remind != nullptr) remind(content);
  }

  static inline StartScreens startScreens = nullptr;
  static inline Remind remind = nullptr;
};
