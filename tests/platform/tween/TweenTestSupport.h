#pragma once
// Shared fixture: every test starts and ends with no tween playing, and steps the manager by
// fixed amounts that are exact in binary.
#include <gtest/gtest.h>

#include "platform/tween/TweenManager.h"

namespace wf {

class TweenFixture : public ::testing::Test {
 protected:
  void SetUp() override { TweenManager::Instance().KillAll(); }
  void TearDown() override { TweenManager::Instance().KillAll(); }

  static void Step(int frames, float dt = 0.125f) {
    for (int i = 0; i < frames; ++i) TweenManager::Instance().Update(dt, dt);
  }
};

}  // namespace wf
