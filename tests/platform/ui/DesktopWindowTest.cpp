// The window's size on a desktop, and the full-screen shortcuts as the event system receives them.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/DesktopWindow.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"

namespace wf {
namespace {

TEST(DesktopWindowTest, OpensAtTheLargestSixteenByNineWithinMostOfTheDesktop) {
  const struct {
    // The size is the largest multiple of 16 by 9 within 85 percent of both sides. For 1366 x 768
    // that allows 1161 x 652, which holds 72 units and gives 1152 x 648. A desktop too small for
    // one unit still gets 16 x 9.
    int desktopWidth, desktopHeight;
    int width, height;
  } cases[] = {
      {1920, 1080, 1632, 918},  {2560, 1440, 2176, 1224}, {1366, 768, 1152, 648},
      {3440, 1440, 2176, 1224},  // wide: the height decides
      {1080, 1920, 912, 513},    // upright: the width decides
      {1280, 1024, 1088, 612},   {10, 10, 16, 9},
  };
  for (const auto& c : cases) {
    const WindowSize size = DesktopWindow::DefaultSize(c.desktopWidth, c.desktopHeight);
    EXPECT_EQ(size.width, c.width) << c.desktopWidth << "x" << c.desktopHeight;
    EXPECT_EQ(size.height, c.height) << c.desktopWidth << "x" << c.desktopHeight;
    // Whole units keep the ratio exact, with no rounding on either side.
    EXPECT_EQ(size.width * 9, size.height * 16);
  }
}

TEST(DesktopWindowTest, FullScreenShortcuts) {
  // F11 works alone, while either Enter key needs an Alt key from either side; Ctrl does not
  // count.
  EXPECT_TRUE(DesktopWindow::IsFullscreenShortcut(SDLK_F11, KMOD_NONE));
  EXPECT_TRUE(DesktopWindow::IsFullscreenShortcut(SDLK_RETURN, KMOD_LALT));
  EXPECT_TRUE(DesktopWindow::IsFullscreenShortcut(SDLK_KP_ENTER, KMOD_RALT));
  EXPECT_FALSE(DesktopWindow::IsFullscreenShortcut(SDLK_RETURN, KMOD_NONE));
  EXPECT_FALSE(DesktopWindow::IsFullscreenShortcut(SDLK_RETURN, KMOD_LCTRL));
  EXPECT_FALSE(DesktopWindow::IsFullscreenShortcut(SDLK_F10, KMOD_NONE));
}

TEST(DesktopWindowTest, FElevenAndAltEnterSwitchTheWindowAndKeepTheDesignFrame) {
  RendererOptions options;
  options.backend = RenderBackend::Offscreen;
  ASSERT_TRUE(Renderer::Instance().Init(options));
  const auto key = [](SDL_Keycode sym, Uint16 mod) {
    // Zeroed first, so fields the test does not set hold no stray values.
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    EventSystem::Instance().HandleSdlEvent(event);
  };
  EXPECT_FALSE(DesktopWindow::IsFullscreen());
  key(SDLK_F11, KMOD_NONE);
  EXPECT_TRUE(DesktopWindow::IsFullscreen());
  // The letterbox follows whatever size the window has; design units stay what they were.
  const Vec2 screen = Renderer::Instance().ScreenSize();
  // The design origin maps to the middle of the screen at any window size.
  EXPECT_NEAR(Renderer::Instance().DesignToScreen({0, 0}).x, screen.x / 2, 1e-3);
  // Both shortcuts toggle one state, so this one leaves the mode that F11 entered.
  key(SDLK_RETURN, KMOD_LALT);
  EXPECT_FALSE(DesktopWindow::IsFullscreen());
  // Shut down before the last check, which needs the window to be gone.
  Renderer::Instance().Shutdown();
  EXPECT_FALSE(DesktopWindow::ToggleFullscreen()) << "no window, nothing to switch";
}

}  // namespace
}  // namespace wf
