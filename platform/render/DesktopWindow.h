#pragma once
// The game's window as the desktop sees it: whether SDL's video driver can show one at all, the
// size it opens at, and the switch to full screen and back. The design frame and its letterbox
// are the renderer's and do not change with any of this.
#include <string>
#include <string_view>

namespace wf {

struct WindowSize {
  int width = 0;
  int height = 0;
};

class DesktopWindow {
 public:
  // Share of the desktop's usable width and height the window opens at.
  static constexpr float kDesktopShare = 0.85f;

  // The largest 16:9 size within kDesktopShare of a desktop of this size.
  static WindowSize DefaultSize(int desktopWidth, int desktopHeight);
  // The same for the first display; {0, 0} when SDL video is not running.
  static WindowSize DefaultSizeForDesktop();

  // Once SDL video runs: why the driver it chose shows no window (when no display answers SDL
  // falls back to drivers that draw nowhere, "offscreen" and "dummy"), in words for the player.
  // Empty when windows can be shown.
  static std::string WhyNoWindow();
  // Why SDL video did not start at all, from SDL's own error text.
  static std::string WhyNoVideo(std::string_view sdlError);

  // F11, or Alt with Enter (either Enter key). modifiers are SDL's key modifier bits.
  static bool IsFullscreenShortcut(int keycode, int modifiers);
  // Switches the renderer's window between its window and the desktop's full screen. False when
  // there is no window or the desktop refused.
  static bool ToggleFullscreen();
  static bool IsFullscreen();
};

}  // namespace wf
