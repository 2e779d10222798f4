// The entry point of every test program: tests run headless (SDL's offscreen video and dummy
// audio unless the caller chose others), and the leak checker ignores what SDL and the system
// libraries it loads keep until exit.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/services/LeakSuppressions.h"

extern "C" const char* __lsan_default_suppressions() { return wf::kLeakSuppressions; }

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
