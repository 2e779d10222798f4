#pragma once
// Shared pieces of the input and widget tests: a fresh engine and event system per test, a
// canvas in design units (screen pixels = design units, no renderer), builders for images, and
// pointer gestures at design coordinates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/EventSystem.h"

namespace wf::test {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Instance().Reset();
    Renderer::Instance().Shutdown();
    Renderer::Instance().SetScreenSize(Renderer::kDesignWidth, Renderer::kDesignHeight);
    EventSystem::Instance().Reset();
    EventSystem::Instance().Install();
    canvas = MakeCanvas("Canvas");
  }
  void TearDown() override {
    EventSystem::Instance().Reset();
    Engine::Instance().Reset();
  }

  static GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject* root = GameObject::CreateUI(name);
    root->GetRectTransform()->SetSize({1920, 1080});
    root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return root;
  }
  // A UI object whose rectangle is centred at centre (parent units).
  static GameObject* MakeObject(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size) {
    GameObject* obj = GameObject::CreateUI(name, parent);
    obj->GetRectTransform()->SetSize(size);
    obj->GetRectTransform()->SetAnchoredPosition(centre);
    return obj;
  }
  static GameObject* MakeImage(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size) {
    GameObject* obj = MakeObject(parent, name, centre, size);
    obj->AddComponent<Image>();
    return obj;
  }

  static EventSystem& Events() { return EventSystem::Instance(); }
  static void Frame(float dt = 1.0f / 60.0f) { Engine::Instance().StepFrame(dt); }
  static void Click(Vec2 at) {
    Events().InjectPointerDown(at);
    Events().InjectPointerUp(at);
  }
  // Press at from, move to `to` in `steps` equal moves with a frame between them, release there.
  static void Drag(Vec2 from, Vec2 to, int steps = 4) {
    Events().InjectPointerDown(from);
    for (int i = 1; i <= steps; ++i) {
      Frame();
      Events().InjectPointerMove(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    Events().InjectPointerUp(to);
  }

  GameObject* canvas = nullptr;
};

}  // namespace wf::test
