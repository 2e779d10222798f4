/*
 * Checks the clipboard with and without SDL video, and the filter that decides which addresses
 * reach the browser opener. The browser fixture swaps in a recording opener and a log sink, so
 * each address can be judged by its result, the opener calls and the warnings.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/Browser.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Log.h"

namespace wf {
namespace {

TEST(ClipboardTest, RoundTripWithoutVideoKeepsTextInMemory) {
  // The in-memory path is only exercised while video is off, so a run with video already started
  // must stop here.
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  Clipboard::SetText("奖励码 ABC-123");
  EXPECT_TRUE(Clipboard::HasText());
  EXPECT_EQ(Clipboard::GetText(), "奖励码 ABC-123");
  Clipboard::SetText(std::string_view("cut\0here", 8));
  // Text ends at the first zero byte, so 8 bytes go in and 3 come back.
  EXPECT_EQ(Clipboard::GetText(), "cut");
  Clipboard::SetText("");
  EXPECT_FALSE(Clipboard::HasText());
}

TEST(ClipboardTest, RoundTripThroughSdlWhenVideoRuns) {
  // The hint must be set before video starts, as SDL picks its driver then.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  Clipboard::SetText("nickname");
  char* system = SDL_GetClipboardText();
  EXPECT_STREQ(system, "nickname");
  // SDL allocates the returned text and the caller must release it.
  SDL_free(system);
  EXPECT_EQ(Clipboard::GetText(), "nickname");
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Browser::SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    Log::SetStderrEnabled(false);
    Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
  }
  // Both callbacks capture the fixture, so they must be removed before it is destroyed.
  void TearDown() override {
    Browser::SetOpener({});
    Log::SetSink({});
    Log::SetStderrEnabled(true);
  }

  std::vector<std::string> opened;
  std::vector<std::string> warnings;
};

TEST_F(BrowserTest, OpensOnlyWebAddresses) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://example.com/store?id=1", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.com", false},
      {"/usr/bin/xterm", false},
      {"ftp://example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"http:example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--flag", false},
      {"", false},
  };
  for (const Case& c : cases) {
    opened.clear();
    warnings.clear();
    // A refused address must return false, never reach the opener and log exactly one warning.
    EXPECT_EQ(Browser::OpenUrl(c.url), c.allowed) << c.url;
    EXPECT_EQ(opened.size(), c.allowed ? 1u : 0u) << c.url;
    EXPECT_EQ(warnings.size(), c.allowed ? 0u : 1u) << c.url;
  }
}

TEST_F(BrowserTest, ReportsTheOpenersFailure) {
  Browser::SetOpener([](const std::string&) { return false; });
  EXPECT_FALSE(Browser::OpenUrl("https://example.com"));
}

}  // namespace
}  // namespace wf
