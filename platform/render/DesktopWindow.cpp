/*
 * Works out the window's opening size, explains in words why no window can appear, and switches
 * full screen. The two explanations read the environment through Env, which filters the text
 * before it goes into a message. The full-screen calls act on the window held by Renderer and
 * report false when there is none.
 */
#include "platform/render/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/render/Renderer.h"

namespace wf {
namespace {

// Environment values and SDL's messages reach the terminal: only printable ASCII goes through.
std::string Printable(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // Drops control characters such as escape as well as every byte outside ASCII, so accented
    // letters vanish rather than being replaced.
    if (c >= 0x20 && c < 0x7f) out += c;
  }
  return out;
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? Printable(value) : std::string();
}

}  // namespace

WindowSize DesktopWindow::DefaultSize(int desktopWidth, int desktopHeight) {
  const float roomX = std::max(desktopWidth, 1) * kDesktopShare;
  const float roomY = std::max(desktopHeight, 1) * kDesktopShare;
  // Whole multiples of 16 x 9, so the window is exactly 16:9.
  const int units = std::max(1, static_cast<int>(std::floor(std::min(roomX / 16.0f, roomY / 9.0f))));
  return {units * 16, units * 9};
}

WindowSize DesktopWindow::DefaultSizeForDesktop() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return {};
  SDL_Rect usable{};
  // Usable bounds exclude areas such as a taskbar; the full display mode serves only when they
  // cannot be had.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    return DefaultSize(usable.w, usable.h);
  }
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) return DefaultSize(mode.w, mode.h);
  return {};
}

std::string DesktopWindow::WhyNoWindow() {
  const char* current = SDL_GetCurrentVideoDriver();
  const std::string driver = current != nullptr ? current : "";
  if (driver != "offscreen" && driver != "dummy") return {};
  // The order matters: an explicitly requested driver explains the result before any display
  // variable does. A variable that is set but empty counts as unset.
  if (const std::string asked = Env("SDL_VIDEODRIVER"); !asked.empty()) {
    return "the video driver \"" + driver + "\" (SDL_VIDEODRIVER=" + asked + ") draws no window";
  }
  if (const std::string x11 = Env("DISPLAY"); !x11.empty()) {
    return "the display \"" + x11 + "\" (DISPLAY) cannot be opened";
  }
  if (const std::string wayland = Env("WAYLAND_DISPLAY"); !wayland.empty()) {
    return "the Wayland display \"" + wayland + "\" (WAYLAND_DISPLAY) cannot be opened";
  }
  return "no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

std::string DesktopWindow::WhyNoVideo(std::string_view sdlError) {
  const std::string asked = Env("SDL_VIDEODRIVER");
  std::string why = asked.empty() ? "no video driver could start"
                                  : "the video driver \"" + asked + "\" (SDL_VIDEODRIVER) could not start";
  if (const std::string detail = Printable(sdlError); !detail.empty()) why += " (" + detail + ")";
  return why;
}

bool DesktopWindow::IsFullscreenShortcut(int keycode, int modifiers) {
  if (keycode == SDLK_F11) return true;
  // KMOD_ALT covers both Alt keys, so a nonzero result means at least one is held; other modifiers
  // do not matter.
  return (keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER) && (modifiers & KMOD_ALT) != 0;
}

bool DesktopWindow::ToggleFullscreen() {
  SDL_Window* window = Renderer::Instance().Window();
  if (window == nullptr) return false;
  // The desktop variant keeps the desktop's resolution instead of changing the display mode; 0
  // returns to a window.
  const Uint32 next = IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
  return SDL_SetWindowFullscreen(window, next) == 0;
}

bool DesktopWindow::IsFullscreen() {
  SDL_Window* window = Renderer::Instance().Window();
  // This flag is made of several bits, one shared with exclusive full screen, so the whole mask is
  // compared; a nonzero test would match that mode too.
  return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

}  // namespace wf
