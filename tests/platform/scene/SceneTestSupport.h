#pragma once
// Shared pieces of the scene tests: a fresh engine per test and a component that records its
// lifecycle calls into one log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/Engine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace wf::test {

inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Names each call "<label>.<hook>".
class Probe : public Component {
 public:
  explicit Probe(std::string label_) : label(std::move(label_)) {}
  void Awake() override { Calls().push_back(label + ".Awake"); }
  void OnEnable() override { Calls().push_back(label + ".OnEnable"); }
  void OnDisable() override { Calls().push_back(label + ".OnDisable"); }
  void Start() override { Calls().push_back(label + ".Start"); }
  void Update() override { Calls().push_back(label + ".Update"); }
  void OnDestroy() override { Calls().push_back(label + ".OnDestroy"); }
  std::string label;
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Instance().Reset();
    Calls().clear();
  }
  void TearDown() override { Engine::Instance().Reset(); }
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) Engine::Instance().StepFrame(0.1f);
  }
  // The calls logged since the last TakeCalls.
  static std::vector<std::string> TakeCalls() {
    std::vector<std::string> taken = std::move(Calls());
    Calls().clear();
    return taken;
  }
};

}  // namespace wf::test
