/*
 * Keeps the first fatal start-up message in one shared string, whose being non-empty is the only
 * sign that a failure was reported, and shows it to the player on request.
 */
#include "platform/services/StartFailure.h"

#include <SDL.h>

#include <cstdio>

#include "platform/services/Log.h"

namespace wf {
namespace {

std::string& Stored() {
  static std::string message;
  return message;
}

}  // namespace

void StartFailure::Report(std::string_view message) {
  Log::Error(std::string("Cannot start: ") + std::string(message));
  // An empty message would look like no report at all, so a placeholder is stored. Later reports
  // are logged but do not replace the first.
  if (Stored().empty()) Stored() = message.empty() ? std::string("unknown failure") : std::string(message);
}

bool StartFailure::Reported() { return !Stored().empty(); }

const std::string& StartFailure::Message() { return Stored(); }

std::string StartFailure::PlayerText() {
  return "Wrenfold cannot start: " + Stored() +
         "\n游戏数据无法读取，无法启动。\n"
         "Reinstalling the game restores its data files; your saved games and profile are not touched.";
}

void StartFailure::Tell(bool window) {
  const std::string text = PlayerText();
  // Printed before the dialog is tried, so the text is out even if SDL cannot show one.
  std::fprintf(stderr, "wrenfold: %s\n", text.c_str());
  if (window && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Wrenfold", text.c_str(), nullptr) != 0) {
    Log::Error(std::string("The error dialog could not be shown: ") + SDL_GetError());
  }
}

void StartFailure::Clear() { Stored().clear(); }

}  // namespace wf
