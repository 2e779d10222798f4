/*
 * Checks an address, then passes it to the installed opener or, without one, to SDL_OpenURL. The
 * check comes before either path, so an installed opener receives just the addresses that pass it.
 */
#include "platform/services/Browser.h"

#include <SDL.h>

#include <utility>

#include "platform/services/Log.h"

namespace wf {
namespace {

Browser::Opener& CurrentOpener() {
  static Browser::Opener opener;
  return opener;
}

// Lowers ASCII letters of text but not of prefix, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool Browser::IsAllowedUrl(std::string_view url) {
  std::size_t hostStart = 0;
  if (StartsWithNoCase(url, "https://")) {
    hostStart = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    hostStart = 7;
  } else {
    return false;
  }
  if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#') return false;
  for (const char c : url) {
    // As a signed char, a byte from 0x80 up would be negative and count as a control character.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F || c == '\\') return false;
  }
  return true;
}

bool Browser::OpenUrl(std::string_view url) {
  // SDL needs a NUL-terminated string, which a string_view does not promise. A NUL inside the
  // address fails the check, so c_str() is never cut short.
  const std::string address(url);
  if (!IsAllowedUrl(address)) {
    Log::Warning("Refused to open an address that is not http or https: " + address);
    return false;
  }
  if (const Opener& opener = CurrentOpener()) return opener(address);
  if (SDL_OpenURL(address.c_str()) != 0) {
    Log::Warning("Cannot open " + address + ": " + SDL_GetError());
    return false;
  }
  return true;
}

void Browser::SetOpener(Opener opener) { CurrentOpener() = std::move(opener); }

}  // namespace wf
