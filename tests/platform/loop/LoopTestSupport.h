#pragma once
// Shared pieces of the loop tests: a fresh engine per test, a call log, and a counter of live
// routine frames (each test routine holds a FrameGuard) to prove that stopped frames are destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"

namespace wf::test {

inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

inline int& LiveFrames() {
  static int live = 0;
  return live;
}

struct FrameGuard {
  FrameGuard() { ++LiveFrames(); }
  ~FrameGuard() { --LiveFrames(); }
  FrameGuard(const FrameGuard&) = delete;
  FrameGuard& operator=(const FrameGuard&) = delete;
};

inline std::string AtFrame(const std::string& what) { return what + "@" + std::to_string(Time::FrameCount()); }

class LoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Instance().Reset();
    Calls().clear();
    LiveFrames() = 0;
    Log::SetStderrEnabled(false);
    Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Warning) logged.emplace_back(line);
    });
  }
  void TearDown() override {
    Engine::Instance().Reset();
    EXPECT_EQ(LiveFrames(), 0) << "routine frames left alive";
    Log::SetSink(nullptr);
    Log::SetStderrEnabled(true);
  }
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) Engine::Instance().StepFrame(0.1f);
  }
  static std::vector<std::string> TakeCalls() {
    std::vector<std::string> taken = std::move(Calls());
    Calls().clear();
    return taken;
  }
  std::vector<std::string> logged;
};

}  // namespace wf::test
