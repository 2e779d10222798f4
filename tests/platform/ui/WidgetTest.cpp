/*
 * Drives buttons, toggles, toggle groups and sliders with injected pointer gestures and with calls
 * from code, and compares the events, sounds, states and colours that follow. Callbacks append to
 * local logs, so one comparison covers the order as well as the number of calls. Input is handled
 * inside the inject call, so frames are stepped only where a test needs time to pass, as for a
 * fade. Default colours and the default click sound are shared by all controls and have to be put
 * back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/CanvasGroup.h"
#include "platform/render/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace wf::test {
namespace {

class WidgetTest : public UiTest {
 protected:
  // The default sound outlives a test, and its callback holds a reference to a log local to the
  // test body. That log is gone by now, so the callback is dropped before anything else.
  void TearDown() override {
    Selectable::SetDefaultClickSound({});
    UiTest::TearDown();
  }
};

// The sound and the click write to the same log, which makes their order part of each comparison.
TEST_F(WidgetTest, ButtonClickPlaysItsSoundThenRaisesOnClickOnlyWhenInteractable) {
  std::vector<std::string> log;
  Selectable::SetDefaultClickSound([&log] { log.push_back("default sound"); });
  GameObject* holder = MakeObject(canvas, "Panel", {0, 0}, {800, 800});
  GameObject* obj = MakeImage(holder, "Button", {0, 0}, {200, 80});
  Button* button = obj->AddComponent<Button>();
  button->onClick.Subscribe([&log] { log.push_back("click"); });

  Click({0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"default sound", "click"}));

  log.clear();
  // A button's own sound replaces the default one; the two do not both play.
  button->SetClickSound([&log] { log.push_back("own sound"); });
  Click({0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"own sound", "click"}));

  log.clear();
  button->SetInteractable(false);
  Click({0, 0});
  // The button's own flag goes back on first, so the group alone has to block the next click. The
  // group sits on the parent, which shows that a parent's flag counts too.
  button->SetInteractable(true);
  CanvasGroup* group = holder->AddComponent<CanvasGroup>();
  group->interactable = false;
  Click({0, 0});
  EXPECT_TRUE(log.empty());

  group->interactable = true;
  // Muting a button leaves its click event working.
  button->SetClickSoundEnabled(false);
  Click({0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"click"}));
}

TEST_F(WidgetTest, ButtonTintsWhilePressedAndWhenDisabled) {
  GameObject* obj = MakeImage(canvas, "Button", {0, 0}, {200, 80});
  Image* image = obj->GetComponent<Image>();
  image->color = Color(1.0f, 0.5f, 0.0f, 1.0f);
  Button* button = obj->AddComponent<Button>();
  button->colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
  button->colors.disabledColor = Color(1.0f, 1.0f, 1.0f, 0.5f);
  // After the release the pointer still rests on the button, so the highlight tint applies. White
  // leaves the own colour as it is, which is what the check after the release expects.
  button->colors.highlightedColor = Color::White();
  // With no fade the tint is there as soon as the inject call returns, so this test steps no
  // frames.
  button->colors.fadeDuration = 0.0f;

  Events().InjectPointerDown({0, 0});
  // The tint multiplies the image's own colour channel by channel: 1.0 x 0.5, 0.5 x 0.5 = 0.25, 0
  // x 0.5.
  EXPECT_EQ(image->color, Color(0.5f, 0.25f, 0.0f, 1.0f));
  Events().InjectPointerUp({0, 0});
  EXPECT_EQ(image->color, Color(1.0f, 0.5f, 0.0f, 1.0f));

  // A colour set by other code becomes the button's own colour.
  image->color = Color(0.0f, 1.0f, 0.0f, 1.0f);
  button->SetInteractable(false);
  // The disabled tint halves the alpha of the new green; the earlier orange does not come back.
  EXPECT_EQ(image->color, Color(0.0f, 1.0f, 0.0f, 0.5f));
}

// The pointer's gestures over a button and a toggle, step by step: the state each one shows,
// and the colour the fade reaches.
TEST_F(WidgetTest, ButtonsAndTogglesShowTheirStatesUnderThePointerWithAShortFade) {
  ColorBlock block;
  block.normalColor = Color(0.8f, 0.8f, 0.8f, 1.0f);
  block.highlightedColor = Color::White();
  block.pressedColor = Color(0.6f, 0.6f, 0.6f, 1.0f);
  block.disabledColor = Color(0.4f, 0.4f, 0.4f, 0.5f);
  block.fadeDuration = 0.1f;
  // The two controls take this block when they are created and keep it after the defaults are put
  // back below. The button made after that gets the plain defaults.
  Selectable::SetDefaultColors(block);
  Selectable* controls[] = {MakeImage(canvas, "Button", {0, 0}, {200, 80})->AddComponent<Button>(),
                            MakeImage(canvas, "Toggle", {0, 200}, {200, 80})->AddComponent<Toggle>()};
  Selectable::SetDefaultColors(ColorBlock{});
  GameObject* elsewhere = MakeImage(canvas, "Elsewhere", {600, 0}, {100, 100});
  elsewhere->AddComponent<Button>();
  Frame();

  enum class Act { Move, Down, Up, Disable, Enable };
  using S = SelectionState;
  // The steps run in order, each from the state the one before left. A press belongs to the
  // control it began on: sliding off shows Normal and coming back shows Pressed, while a press
  // begun elsewhere never shows Pressed here.
  const struct {
    Act act;
    Vec2 at;  // relative to the control
    S state;
    float tint;
  } steps[] = {
      {Act::Move, {400, 0}, S::Normal, 0.8f},    {Act::Move, {0, 0}, S::Highlighted, 1.0f},
      {Act::Down, {0, 0}, S::Pressed, 0.6f},     {Act::Move, {300, 0}, S::Normal, 0.8f},  // held, slid off
      {Act::Move, {10, 0}, S::Pressed, 0.6f},    {Act::Up, {10, 0}, S::Highlighted, 1.0f},
      {Act::Move, {400, 0}, S::Normal, 0.8f},    {Act::Down, {600, 0}, S::Normal, 0.8f},  // pressed elsewhere
      {Act::Move, {0, 0}, S::Normal, 0.8f},      {Act::Up, {0, 0}, S::Highlighted, 1.0f},
      {Act::Disable, {0, 0}, S::Disabled, 0.4f}, {Act::Enable, {0, 0}, S::Highlighted, 1.0f},
  };
  for (Selectable* control : controls) {
    // Steps are offsets from the control, so one table serves both: {400, 0} is {400, 200} in
    // design units for the toggle.
    const Vec2 origin = EventSystem::LocalToDesign(*control->GetGameObject(), {0, 0});
    Image* face = control->GetGameObject()->GetComponent<Image>();
    // The normal colour is set without a fade. One frame of 1/60 s would otherwise be only a sixth
    // of the way from white to 0.8.
    EXPECT_FLOAT_EQ(face->color.r, 0.8f);
    Color before = face->color;
    for (const auto& step : steps) {
      // Pointing elsewhere means the same place for both controls: the other button's.
      const Vec2 at = step.at.x == 600 ? Vec2(600, 0) : origin + step.at;
      switch (step.act) {
        case Act::Move: Events().InjectPointerMove(at); break;
        case Act::Down: Events().InjectPointerDown(at); break;
        case Act::Up: Events().InjectPointerUp(at); break;
        case Act::Disable: control->SetInteractable(false); break;
        case Act::Enable: control->SetInteractable(true); break;
      }
      SCOPED_TRACE(testing::Message() << "step to state " << static_cast<int>(step.state) << " at " << at.x << ","
                                      << at.y << " on " << control->GetGameObject()->GetName());
      // The state changes at once, before any frame; only the colour needs time.
      EXPECT_EQ(control->CurrentState(), step.state);
      // Half the fade shows half the change; the whole fade reaches the state's colour.
      Frame(0.05f);
      // Going from 0.8 to 1.0, half of the 0.1 s fade shows 0.9.
      EXPECT_NEAR(face->color.r, (before.r + step.tint) * 0.5f, 0.02f);
      Frame(0.05f);
      // The three frames add up to 0.15 s, well past the 0.1 s fade, so rounding in the frame
      // times cannot leave it unfinished.
      Frame(0.05f);
      EXPECT_NEAR(face->color.r, step.tint, 1e-4f);
      EXPECT_FLOAT_EQ(face->color.a, step.state == S::Disabled ? 0.5f : 1.0f);
      before = face->color;
    }
    // The last step leaves the control highlighted. The pointer moves off both controls, and 0.2 s
    // lets the fade end before the next one is tested.
    Events().InjectPointerMove({-900, -500});
    Frame(0.2f);
  }
}

TEST_F(WidgetTest, ToggleSetFromCodeRaisesItsEventLikeAClick) {
  GameObject* obj = MakeImage(canvas, "Toggle", {0, 0}, {80, 80});
  Toggle* toggle = obj->AddComponent<Toggle>();
  GameObject* mark = MakeImage(obj, "Check", {0, 0}, {40, 40});
  toggle->graphic = mark->GetComponent<Image>();
  std::vector<bool> changes;
  toggle->onValueChanged.Subscribe([&changes](bool on) { changes.push_back(on); });
  int sounds = 0;
  toggle->SetClickSound([&sounds] { ++sounds; });
  Frame();
  // A toggle that is off hides its mark by disabling the image component, not the object.
  EXPECT_FALSE(mark->GetComponent<Image>()->IsEnabled());

  toggle->SetIsOn(true);
  // Setting the value it already has raises no event.
  toggle->SetIsOn(true);
  EXPECT_TRUE(mark->GetComponent<Image>()->IsEnabled());
  Click({0, 0});
  toggle->SetIsOnWithoutNotify(true);
  Click({0, 0});
  // The first set gives true and the first click false. The silent set turns it on again without
  // an entry, so the second click gives another false.
  EXPECT_EQ(changes, (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(toggle->GetIsOn());
  EXPECT_FALSE(mark->GetComponent<Image>()->IsEnabled());
  // Only the two clicks make a sound; changes from code are silent.
  EXPECT_EQ(sounds, 2);
}

TEST_F(WidgetTest, ToggleGroupKeepsOneOn) {
  GameObject* groupObject = MakeObject(canvas, "Tabs", {0, 0}, {600, 100});
  ToggleGroup* group = groupObject->AddComponent<ToggleGroup>();
  std::vector<std::string> log;
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    GameObject* obj = MakeImage(groupObject, "Tab" + std::to_string(i), {-200.0f + 200.0f * i, 0}, {150, 80});
    Toggle* toggle = obj->AddComponent<Toggle>();
    // The first tab is turned on silently before it joins the group, and the log is subscribed
    // last, so setting up leaves no entries.
    toggle->SetIsOnWithoutNotify(i == 0);
    toggle->SetGroup(group);
    toggle->onValueChanged.Subscribe([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(toggle);
  }

  Click({200, 0});
  // The tab that was on reports going off before the new one reports going on.
  EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
  log.clear();
  // While switching off is not allowed, neither a click nor code can turn off the only tab that is
  // on, and no event is raised.
  Click({200, 0});
  toggles[2]->SetIsOn(false);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(toggles[2]->GetIsOn());

  group->allowSwitchOff = true;
  Click({200, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"2-"}));
  EXPECT_FALSE(group->AnyTogglesOn());

  toggles[1]->SetIsOn(true);
  // Turning on tab 0 from code turns tab 1 off, just as a click would.
  toggles[0]->SetIsOn(true);
  ASSERT_EQ(group->ActiveToggles().size(), 1u);
  EXPECT_EQ(group->ActiveToggles()[0], toggles[0]);
}

TEST_F(WidgetTest, SliderFollowsThePointerAlongItsTrack) {
  // Track from x = -200 to 200; the handle is 40 wide.
  GameObject* obj = MakeImage(canvas, "Slider", {0, 0}, {400, 40});
  Slider* slider = obj->AddComponent<Slider>();
  GameObject* fill = MakeImage(obj, "Fill", {0, 0}, {0, 40});
  // With the pivot on its left edge, the fill grows to the right as its width changes.
  fill->GetRectTransform()->SetPivot({0.0f, 0.5f});
  GameObject* handle = MakeImage(obj, "Handle", {0, 0}, {40, 60});
  slider->fillRect = fill->GetRectTransform();
  slider->handleRect = handle->GetRectTransform();
  // The 400 units of track span 40 units of value, so 10 units of movement change the value by 1.
  slider->SetRange(-40.0f, 0.0f);
  std::vector<float> values;
  slider->onValueChanged.Subscribe([&values](float v) { values.push_back(v); });

  struct Case {
    Vec2 press;
    bool wholeNumbers;
    float expected;
  };
  // A press on the handle would keep the value, so each press lands clear of where the previous
  // case left the handle. After -30 the handle covers x from -120 to -80, and the next press is at
  // -5. That press gives -40 + 195 / 10 = -20.5, which whole numbers round to -21.
  const Case cases[] = {
      {{-200, 0}, false, -40.0f}, {{200, 0}, false, 0.0f}, {{-100, 0}, false, -30.0f},
      {{-5, 0}, true, -21.0f},    {{195, 0}, false, -0.5f}, {{-110, 0}, false, -31.0f},
  };
  for (const Case& c : cases) {
    slider->SetWholeNumbers(c.wholeNumbers);
    Events().InjectPointerDown(c.press);
    Events().InjectPointerUp(c.press);
    EXPECT_FLOAT_EQ(slider->GetValue(), c.expected) << c.press.x;
  }

  // Grabbing the handle off-centre keeps the value until the pointer moves; the drag starts at
  // once, without the drag threshold.
  slider->SetWholeNumbers(false);
  // -20 is the middle of the range: handle at 0 and fill at half of 400.
  slider->SetValue(-20.0f);
  EXPECT_FLOAT_EQ(handle->GetRectTransform()->GetLocalPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(fill->GetRectTransform()->GetSize().x, 200.0f);
  values.clear();
  // The handle covers -20 to 20, so this press grabs it 10 to the right of its centre, and the
  // drag keeps that offset.
  Events().InjectPointerDown({10, 0});
  EXPECT_TRUE(values.empty());
  Events().InjectPointerMove({12, 0});
  Events().InjectPointerMove({110, 0});
  EXPECT_FLOAT_EQ(handle->GetRectTransform()->GetLocalPosition().x, 100.0f);
  // Past the end of the track the value stays at the maximum.
  Events().InjectPointerMove({900, 300});
  Events().InjectPointerUp({900, 300});
  // Moving to 12 puts the handle at 2, which is -19.8; moving to 110 puts it at 100, which is -10.
  // The move past the end gives 0, and the release at the same point reports nothing more.
  ASSERT_EQ(values.size(), 3u);
  EXPECT_FLOAT_EQ(values[0], -19.8f);
  EXPECT_FLOAT_EQ(values[1], -10.0f);
  EXPECT_FLOAT_EQ(values[2], 0.0f);
}

TEST_F(WidgetTest, SliderSetFromCodeIsClampedAndReportedOnce) {
  GameObject* obj = MakeImage(canvas, "Slider", {0, 0}, {400, 40});
  Slider* slider = obj->AddComponent<Slider>();
  slider->SetRange(-80.0f, 0.0f);
  std::vector<float> values;
  slider->onValueChanged.Subscribe([&values](float v) { values.push_back(v); });

  slider->SetValue(-12.0f);
  slider->SetValue(-12.0f);
  slider->SetValue(25.0f);
  slider->SetValueWithoutNotify(-7.0f);
  slider->SetRange(-5.0f, 5.0f);
  // The repeated -12 is not reported and 25 is clamped to 0. The silent -7 leaves no entry, but
  // the new range clamps it to -5, and that change is reported.
  EXPECT_EQ(values, (std::vector<float>{-12.0f, 0.0f, -5.0f}));
}

}  // namespace
}  // namespace wf::test
