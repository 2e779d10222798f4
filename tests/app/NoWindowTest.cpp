// A window that cannot be opened ends the program at once with a message naming the cause and
// the way to run without a window; the program never goes on drawing into nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/App.h"
#include "app/CommandLine.h"
#include "platform/services/Log.h"

namespace {

// Sets or clears a variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name(name) {
    if (const char* old = std::getenv(name)) previous = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (previous) {
      setenv(name, previous->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  const char* name;
  std::optional<std::string> previous;
};

TEST(NoWindowTest, AMissingOrWrongDisplayEndsWithTheCauseAndTheHeadlessOption) {
  const struct {
    const char* what;
    std::optional<std::string> display;
    std::optional<std::string> driver;
    std::string cause;
  } cases[] = {
      {"a display that does not exist", ":987", std::nullopt, "the display \":987\" (DISPLAY) cannot be opened"},
      {"no display at all", std::nullopt, std::nullopt, "no display was found"},
      {"a video driver that does not exist", ":987", "nosuch", "the video driver \"nosuch\" (SDL_VIDEODRIVER)"},
      {"a driver that draws no window", ":987", "offscreen", "the video driver \"offscreen\" (SDL_VIDEODRIVER=offscreen) draws no window"},
  };
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "wrenfold_no_window";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ScopedEnv display("DISPLAY", c.display);
    const ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    const ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
    CommandLine options;
    options.dataDir = data.string();

    testing::internal::CaptureStderr();
    const int status = App(options).Run();
    const std::string said = testing::internal::GetCapturedStderr();
    wf::Log::CloseFile();

    EXPECT_NE(status, 0);
    EXPECT_NE(said.find("wrenfold: cannot open a window: "), std::string::npos) << said;
    EXPECT_NE(said.find(c.cause), std::string::npos) << said;
    EXPECT_NE(said.find("--headless"), std::string::npos) << said;
  }
}

}  // namespace
