#pragma once
// Opens web pages in the player's browser (store page, privacy links). Only http and https
// addresses are handed on: an address from data or from the network must never make the
// system run a local file or another program. Refusals are logged.
#include <functional>
#include <string>
#include <string_view>

namespace wf {

class Browser {
 public:
  // Takes the address and returns whether it was opened. Tests install one instead of SDL_OpenURL.
  using Opener = std::function<bool(const std::string& url)>;

  // False when the address is refused or the system could not open it.
  static bool OpenUrl(std::string_view url);
  // An http:// or https:// address (either case) with a host, and no spaces or control characters.
  static bool IsAllowedUrl(std::string_view url);
  // An empty opener puts SDL_OpenURL back.
  static void SetOpener(Opener opener);
};

}  // namespace wf
