/*
 * Uses SDL's clipboard while its video subsystem is running and a string in memory otherwise.
 * SetText writes the memory copy in both cases; the readers choose their source at each call.
 */
#include "platform/services/Clipboard.h"

#include <SDL.h>

#include "platform/services/Log.h"

namespace wf {
namespace {

std::string& MemoryText() {
  static std::string text;
  return text;
}

bool UseSystem() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void Clipboard::SetText(std::string_view text) {
  // Without a NUL, find returns npos and substr takes the whole text.
  const std::string value(text.substr(0, text.find('\0')));
  MemoryText() = value;
  if (UseSystem() && SDL_SetClipboardText(value.c_str()) != 0) {
    Log::Warning(std::string("Cannot write the clipboard: ") + SDL_GetError());
  }
}

std::string Clipboard::GetText() {
  if (!UseSystem()) return MemoryText();
  char* text = SDL_GetClipboardText();
  if (!text) return {};
  std::string result(text);
  // SDL allocated this string, so SDL_free must release it once it is copied.
  SDL_free(text);
  return result;
}

bool Clipboard::HasText() {
  if (!UseSystem()) return !MemoryText().empty();
  return SDL_HasClipboardText() == SDL_TRUE;
}

}  // namespace wf
