// The entry point of every test program: tests run headless (SDL's offscreen video and dummy
// audio unless the caller chose others), and the leak checker ignores what SDL and the system
// libraries it loads keep until exit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/services/LeakSuppressions.h"

extern "C" const char* __lsan_default_suppressions() { return wf::kLeakSuppressions; }

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

namespace {

// Every test process gets a temporary folder of its own, so that two test runs on one machine
// (or two test programs of one run) never remove each other's data folders and pictures. Every
// test asks the standard library for the temporary folder, which follows TMPDIR.
std::filesystem::path MakeProcessTempFolder() {
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "wrenfold-test-XXXXXX").string();
  if (ec || mkdtemp(pattern.data()) == nullptr) return {};
  setenv("TMPDIR", pattern.c_str(), 1);
  return pattern;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::filesystem::path tempFolder = MakeProcessTempFolder();
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  // WF_KEEP_TEST_FILES=1 keeps the folder (screenshots, data folders) to look at afterwards.
  const char* keep = std::getenv("WF_KEEP_TEST_FILES");
  const bool keepFiles = keep != nullptr && *keep != '\0' && *keep != '0';
  if (!tempFolder.empty() && keepFiles) {
    std::printf("test files kept in %s\n", tempFolder.c_str());
  } else if (!tempFolder.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(tempFolder, ec);
  }
  return result;
}
