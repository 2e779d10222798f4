// What the window's own input becomes: SDL events, built here as SDL would deliver them, turned
// into pointer, wheel and keyboard events at design coordinates.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/ISelectHandler.h"
#include "platform/ui/ITextInputHandler.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace wf::test {
namespace {

// Every event it receives, with the pointer position (design units) it came with.
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IScrollHandler,
              public ISelectHandler,
              public ITextInputHandler {
 public:
  // One record per pointer event. The delta holds the movement for a drag and the wheel step for a
  // scroll, and stays zero for the other kinds.
  struct Seen {
    std::string what;
    Vec2 at;
    Vec2 delta;
  };

  void OnPointerDown(PointerEventData& e) override { seen.push_back({"down", e.position, {}}); }
  void OnPointerUp(PointerEventData& e) override { seen.push_back({"up", e.position, {}}); }
  void OnPointerClick(PointerEventData& e) override { seen.push_back({"click", e.position, {}}); }
  void OnBeginDrag(PointerEventData& e) override { seen.push_back({"begin", e.position, {}}); }
  void OnDrag(PointerEventData& e) override { seen.push_back({"drag", e.position, e.delta}); }
  void OnScroll(PointerEventData& e) override { seen.push_back({"scroll", e.position, e.scrollDelta}); }
  void OnSelect() override {}
  void OnDeselect() override {}
  // Keyboard input goes into a list of its own, with a prefix that tells text, composition and
  // keys apart, so one comparison checks both the kind and the order.
  void OnTextInput(const std::string& utf8) override { typed.push_back("text:" + utf8); }
  void OnTextComposition(const std::string& utf8) override { typed.push_back("composition:" + utf8); }
  // Stored as the enum's number because the list holds strings; a test has to build its expected
  // entry the same way.
  void OnKeyDown(KeyCode key) override { typed.push_back("key:" + std::to_string(static_cast<int>(key))); }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Seen& s : seen) names.push_back(s.what);
    return names;
  }

  std::vector<Seen> seen;
  std::vector<std::string> typed;
};

// The zeroed event leaves the time stamp, window id and click count at 0. The position is in
// window pixels from the top left.
SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event Motion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

SDL_Event WheelEvent(float y, Uint32 direction) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.preciseY = y;
  // The cast drops the fraction: a step of 0.5 would give 0 here while preciseY keeps 0.5.
  event.wheel.y = static_cast<Sint32>(y);
  event.wheel.direction = direction;
  return event;
}

SDL_Event Text(Uint32 type, const char* utf8) {
  SDL_Event event{};
  event.type = type;
  // SDL_Event is a union, so the text must go into the member that belongs to the event type.
  // Copying at most one byte less than the buffer into a zeroed event keeps the last byte zero, so
  // a long text is cut but still ends.
  if (type == SDL_TEXTINPUT) {
    std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
  } else {
    std::strncpy(event.edit.text, utf8, sizeof(event.edit.text) - 1);
  }
  return event;
}

SDL_Event Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.keysym.mod = mod;
  return event;
}

// The tolerance absorbs rounding, since a scale such as 1280/1920 has no exact float value. A
// failure is reported at these lines, so a caller that loops needs SCOPED_TRACE to name its case.
void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class SdlEventTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The whole design frame, so that a point outside it lies in a letterbox bar.
    probe = MakeImage(canvas, "Frame", {0, 0}, {1920, 1080})->AddComponent<Probe>();
  }
  // The renderer is a singleton, so a window or screen size set by one test must not reach the
  // next.
  void TearDown() override {
    Renderer::Instance().Shutdown();
    UiTest::TearDown();
  }

  static void Send(const SDL_Event& event) { Events().HandleSdlEvent(event); }
  // Press and release share one spot with no motion between them, so a hit gives down, up and
  // click.
  static void Press(int x, int y) {
    Send(Button(SDL_MOUSEBUTTONDOWN, x, y));
    Send(Button(SDL_MOUSEBUTTONUP, x, y));
  }

  Probe* probe = nullptr;
};

TEST_F(SdlEventTest, WindowPixelsBecomeDesignUnitsThroughTheLetterbox) {
  struct Case {
    const char* what;
    int width, height;
    int x, y;       // window pixels, top-left origin, y down
    Vec2 expected;  // design units, centre origin, y up
  };
  // In the second row the scale is min(960/1920, 1080/1080) = 0.5, so the frame is 960 by 540 with
  // bars of 270 pixels. Then x = 530 / 0.5 - 960 = 100 and y = 540 - (565 - 270) / 0.5 = -50. In
  // the third row the scale is 1 and the left bar is 960 wide: 2020 - 960 - 960 = 100. The last
  // row lies on the frame's very edge, which still counts as a hit.
  const Case cases[] = {
      {"the design size", 1920, 1080, 1060, 590, {100, -50}},
      {"a tall window: bars above and below", 960, 1080, 530, 565, {100, -50}},
      {"a wide window: bars left and right", 3840, 1080, 2020, 590, {100, -50}},
      {"a smaller window of the design's shape", 1280, 720, 720, 400, {120, -60}},
      {"the frame's top-left corner in a tall window", 960, 1080, 0, 270, {-960, 540}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One probe serves all the cases, so the events of the last one have to go first.
    probe->seen.clear();
    Renderer::Instance().SetScreenSize(c.width, c.height);
    Press(c.x, c.y);
    ASSERT_EQ(probe->Names(), (std::vector<std::string>{"down", "up", "click"}));
    for (const Probe::Seen& seen : probe->seen) ExpectNear(seen.at, c.expected);
  }
}

TEST_F(SdlEventTest, APressOnALetterboxBarHitsNothing) {
  Renderer::Instance().SetScreenSize(960, 1080);
  Press(480, 100);  // above the frame, which starts 270 pixels down
  // The frame ends at 270 + 540 = 810, so this press falls in the lower bar.
  Press(480, 1000);
  EXPECT_TRUE(probe->seen.empty());
  // A press at the centre shows that the silence before came from the bars and not from a probe
  // that hears nothing.
  Press(480, 540);
  EXPECT_EQ(probe->Names(), (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(SdlEventTest, OnlyTheLeftButtonPresses) {
  Send(Button(SDL_MOUSEBUTTONDOWN, 960, 540, SDL_BUTTON_RIGHT));
  Send(Button(SDL_MOUSEBUTTONUP, 960, 540, SDL_BUTTON_RIGHT));
  Send(Button(SDL_MOUSEBUTTONDOWN, 960, 540, SDL_BUTTON_MIDDLE));
  EXPECT_TRUE(probe->seen.empty());
  // The middle button is still down here, yet it does not count as a pressed pointer.
  EXPECT_FALSE(Events().IsPointerPressed());
}

TEST_F(SdlEventTest, AMotionWhilePressedDragsInDesignUnitsPastAThresholdInWindowPixels) {
  // Half scale: a pixel is two design units, and the threshold (10) counts pixels.
  Renderer::Instance().SetScreenSize(960, 540);
  Send(Button(SDL_MOUSEBUTTONDOWN, 480, 270));
  Send(Motion(488, 270));  // 8 pixels, 16 design units: still a press
  EXPECT_EQ(probe->Names(), (std::vector<std::string>{"down"}));
  // Now 20 pixels right and 10 up from the press, which passes the threshold.
  Send(Motion(500, 260));
  Send(Button(SDL_MOUSEBUTTONUP, 500, 260));
  // One motion gives both the begin and the drag, and a release after a drag gives no click.
  EXPECT_EQ(probe->Names(), (std::vector<std::string>{"down", "begin", "drag", "up"}));
  ExpectNear(probe->seen[0].at, {0, 0});
  ExpectNear(probe->seen[2].at, {40, 20});
  // The delta runs from the last motion, even though that one started no drag: x goes from 16 to
  // 40, which is 24, and y from 0 to 20.
  ExpectNear(probe->seen[2].delta, {24, 20});
  ExpectNear(Events().GetPointerPosition(), {40, 20});
}

TEST_F(SdlEventTest, TheWindowsMotionsOfOneFrameArriveAsOneMove) {
  // Through the frame's own input stage, which reads SDL's queue.
  ASSERT_TRUE(Renderer::Instance().Init({.backend = RenderBackend::Offscreen, .windowWidth = 960, .windowHeight = 540}));
  Frame();
  // Only what the queued events cause should be counted, not anything from the first frame.
  probe->seen.clear();
  SDL_Event press = Button(SDL_MOUSEBUTTONDOWN, 480, 270);
  ASSERT_EQ(SDL_PushEvent(&press), 1);
  // Five motions, from 490 to 530, all waiting in the queue when the next frame reads it.
  for (int x = 490; x <= 530; x += 10) {
    SDL_Event move = Motion(x, 270);
    ASSERT_EQ(SDL_PushEvent(&move), 1);
  }
  Events().SetRepeatDragWhileHeld(false);
  Frame();
  ASSERT_EQ(probe->Names(), (std::vector<std::string>{"down", "begin", "drag"}));
  ExpectNear(probe->seen[2].at, {100, 0});
  // The single drag carries the whole way from the press: 50 pixels at half scale are 100 units.
  // Dropping the earlier motions along with their movement would leave only 20.
  ExpectNear(probe->seen[2].delta, {100, 0});
}

TEST_F(SdlEventTest, AResizedWindowMapsItsPixelsAnew) {
  ASSERT_TRUE(Renderer::Instance().Init({.backend = RenderBackend::Offscreen, .windowWidth = 1920, .windowHeight = 1080}));
  Frame();
  // As a user's resize: the window changes size, then SDL reports it.
  SDL_SetWindowSize(Renderer::Instance().Window(), 960, 1080);
  // The event carries the same size that the window was just given, so both sources agree. The
  // press below then maps as in the tall window case, through bars of 270 pixels.
  SDL_Event resized{};
  resized.type = SDL_WINDOWEVENT;
  resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resized.window.data1 = 960;
  resized.window.data2 = 1080;
  Send(resized);
  probe->seen.clear();
  Press(530, 565);
  ASSERT_EQ(probe->Names(), (std::vector<std::string>{"down", "up", "click"}));
  ExpectNear(probe->seen[0].at, {100, -50});
}

TEST_F(SdlEventTest, TheWheelScrollsWhatThePointerIsOver) {
  MakeImage(canvas, "Elsewhere", {-600, 0}, {200, 200});
  // The wheel events built here carry no position, so this motion decides what they hit and where.
  Send(Motion(1060, 590));
  Send(WheelEvent(1.0f, SDL_MOUSEWHEEL_NORMAL));
  Send(WheelEvent(2.0f, SDL_MOUSEWHEEL_FLIPPED));
  ASSERT_EQ(probe->Names(), (std::vector<std::string>{"scroll", "scroll"}));
  ExpectNear(probe->seen[0].at, {100, -50});
  ExpectNear(probe->seen[0].delta, {0, 1});
  // A flipped wheel reports the way the user meant.
  ExpectNear(probe->seen[1].delta, {0, -2});
  probe->seen.clear();
  // Pixel 360 is design x = 360 - 960 = -600, the centre of the second image. That image stops the
  // wheel: it does not fall through to the frame behind.
  Send(Motion(360, 540));  // over the other image, which takes no wheel
  Send(WheelEvent(1.0f, SDL_MOUSEWHEEL_NORMAL));
  EXPECT_TRUE(probe->seen.empty());
}

TEST_F(SdlEventTest, TypingGoesToTheSelectedObjectOnly) {
  // Input with nothing selected is dropped, not kept: the final list below does not contain it
  // either.
  Send(Text(SDL_TEXTINPUT, "lost"));
  Send(Key(SDLK_BACKSPACE));
  EXPECT_TRUE(probe->typed.empty()) << "nothing is selected";

  Events().SetSelected(probe->GetGameObject());
  Send(Text(SDL_TEXTEDITING, "ni"));
  Send(Text(SDL_TEXTINPUT, "你好"));
  Send(Key(SDLK_BACKSPACE));
  // The keypad's Enter arrives as the same Return key as the main one.
  Send(Key(SDLK_KP_ENTER));
  Send(Key(SDLK_v));  // a plain v arrives as text, not as a key
  // Either Control key turns v into Paste and c into Copy.
  Send(Key(SDLK_v, KMOD_LCTRL));
  Send(Key(SDLK_c, KMOD_RCTRL));
  // A key with no meaning for text input is not passed on, so the expected list has no entry for
  // it.
  Send(Key(SDLK_F1));
  const auto key = [](KeyCode k) { return "key:" + std::to_string(static_cast<int>(k)); };
  EXPECT_EQ(probe->typed, (std::vector<std::string>{"composition:ni", "text:你好", key(KeyCode::Backspace),
                                                    key(KeyCode::Return), key(KeyCode::Paste), key(KeyCode::Copy)}));
}

TEST_F(SdlEventTest, ClosingTheWindowQuitsTheLoop) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Checked first so that a request left over from elsewhere cannot make the test pass.
  EXPECT_FALSE(Engine::Instance().IsQuitRequested());
  Send(quit);
  EXPECT_TRUE(Engine::Instance().IsQuitRequested());
}

}  // namespace
}  // namespace wf::test
