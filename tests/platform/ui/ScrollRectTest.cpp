/*
 * Scrolls a tall content box inside a masked viewport by wheel, drag, glide and direct setting,
 * and checks where its top edge ends up. The content hangs from its top edge, so Top is 150 at the
 * start of the list and 150 + (1000 - 300) = 850 at its end. The normalized position runs the
 * other way, from 1 at the start to 0 at the end. Frame applies layout changes and advances the
 * glide, while wheel and drag act as soon as they are injected.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace wf::test {
namespace {

// A 400 x 300 viewport at the origin showing the top of 1000 units of content.
class ScrollRectTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    GameObject* view = MakeImage(canvas, "Scroll", {0, 0}, {400, 300});
    view->AddComponent<RectMask>();
    scroll = view->AddComponent<ScrollRect>();
    // Without a glide, the position after a drag is exact and can be compared directly.
    scroll->inertia = false;
    GameObject* box = MakeObject(view, "Content", {0, 150}, {400, 1000});
    box->GetRectTransform()->SetPivot({0.5f, 1.0f});
    content = box->GetRectTransform();
    scroll->content = content;
    scroll->onValueChanged.Subscribe([this](Vec2 p) { positions.push_back(p.y); });
    Frame();
    // Reports caused by the first frame's setup are discarded, so tests count their own movements.
    positions.clear();
  }

  float Top() const { return content->GetLocalPosition().y; }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<float> positions;
};

TEST_F(ScrollRectTest, WheelScrollsBySensitivityAndStopsAtBothEnds) {
  struct Step {
    float notches;
    float top;
  };
  // A notch moves 60 units, and a negative one moves towards the end. The first and fifth steps
  // push against a limit, so they move nothing and report nothing.
  const Step steps[] = {{1, 150}, {-1, 210}, {-2, 330}, {-20, 850}, {-1, 850}, {3, 670}};
  for (const Step& step : steps) {
    Events().InjectWheel({0, 0}, {0, step.notches});
    EXPECT_FLOAT_EQ(Top(), step.top) << step.notches;
  }
  // Reported once per real movement, as the fraction of the overflow still below the view.
  ASSERT_EQ(positions.size(), 4u);
  // At a top of 210 there are 850 - 210 = 640 of the 700 units left.
  EXPECT_NEAR(positions[0], 640.0f / 700.0f, 1e-5f);
  EXPECT_NEAR(positions[2], 0.0f, 1e-5f);
  EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 180.0f / 700.0f, 1e-5f);
  // Outside the view the wheel does nothing.
  Events().InjectWheel({0, 400}, {0, 5});
  EXPECT_FLOAT_EQ(Top(), 670.0f);
}

TEST_F(ScrollRectTest, DragMovesTheContentWithThePointerAndIsClamped) {
  Drag({0, 0}, {0, 200});
  EXPECT_FLOAT_EQ(Top(), 350.0f);
  Drag({0, -100}, {0, 140});
  EXPECT_FLOAT_EQ(Top(), 590.0f);
  Drag({0, 140}, {0, -140}, 8);
  EXPECT_FLOAT_EQ(Top(), 310.0f);
  // Pulling down past the top stops at the top; the way back starts at once, with no dead zone.
  Events().InjectPointerDown({0, -140});
  // Unclamped, this would reach 310 - 400 = -90. The pointer is also below the view by now, and
  // the drag still follows it.
  Events().InjectPointerMove({0, -140 - 400});
  EXPECT_FLOAT_EQ(Top(), 150.0f);
  Events().InjectPointerMove({0, -140 - 350});
  Events().InjectPointerUp({0, -140 - 350});
  // The 50 units back count from the clamped 150; counted from -90 they would show no movement.
  EXPECT_FLOAT_EQ(Top(), 200.0f);
  // Horizontal movement is ignored by a vertical list.
  Drag({0, 0}, {150, 0});
  EXPECT_FLOAT_EQ(content->GetLocalPosition().x, 0.0f);
}

TEST_F(ScrollRectTest, NormalizedPositionAndContentThatFits) {
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(Top(), 500.0f);
  scroll->SetVerticalNormalizedPosition(-3.0f);
  EXPECT_FLOAT_EQ(Top(), 850.0f);

  content->SetSize({400, 200});
  Frame();
  // Content shorter than the view has no overflow to divide by, so it rests at the top and reports
  // 1.
  EXPECT_FLOAT_EQ(Top(), 150.0f);
  EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 1.0f);
  Drag({0, 0}, {0, 100});
  EXPECT_FLOAT_EQ(Top(), 150.0f);
}

TEST_F(ScrollRectTest, InertiaGlidesOnAndSlowsDownWithinTheBounds) {
  scroll->inertia = true;
  Events().InjectPointerDown({0, 0});
  for (int i = 1; i <= 3; ++i) {
    // A frame passes between moves so that the pointer's travel is spread over time, which a
    // velocity needs.
    Frame();
    Events().InjectPointerMove({0, 20.0f * i});
  }
  Frame();
  Events().InjectPointerUp({0, 60});
  const float released = Top();
  EXPECT_GT(scroll->GetVelocity().y, 0.0f);
  Frame();
  const float first = Top() - released;
  for (int i = 0; i < 300; ++i) Frame();
  EXPECT_GT(first, 0.0f);
  EXPECT_GT(Top(), released + first);
  EXPECT_LE(Top(), 850.0f);
  // The speed has to reach exactly zero, not merely become small.
  EXPECT_EQ(scroll->GetVelocity().y, 0.0f);

  // A press stops the glide at once.
  scroll->SetVerticalNormalizedPosition(1.0f);
  Drag({0, 0}, {0, 60}, 3);
  Events().InjectPointerDown({0, 0});
  EXPECT_EQ(scroll->GetVelocity().y, 0.0f);
  Events().InjectPointerUp({0, 0});
}

TEST_F(ScrollRectTest, ViewportCornersAreInWorldSpace) {
  scroll->GetRectTransform()->SetAnchoredPosition({100, 50});
  // The corners run from bottom left clockwise. They reflect the new position without a frame in
  // between: 100 - 200 = -100 and 50 - 150 = -100.
  const auto corners = scroll->GetViewportWorldCorners();
  EXPECT_EQ(corners[0], Vec2(-100, -100));
  EXPECT_EQ(corners[1], Vec2(-100, 200));
  EXPECT_EQ(corners[2], Vec2(300, 200));
  EXPECT_EQ(corners[3], Vec2(300, -100));
}

}  // namespace
}  // namespace wf::test
