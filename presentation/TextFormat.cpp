/*
 * Copies the pattern from left to right in one pass, replacing numbered braces as it meets them;
 * an unclosed brace ends the search and the rest is copied as it stands.
 */
#include "presentation/TextFormat.h"

#include <charconv>

std::string TextFormat::Format(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  std::size_t at = 0;
  while (at < pattern.size()) {
    const std::size_t open = pattern.find('{', at);
    if (open == std::string_view::npos) break;
    const std::size_t close = pattern.find('}', open);
    if (close == std::string_view::npos) break;
    std::size_t index = 0;
    const char* first = pattern.data() + open + 1;
    const char* last = pattern.data() + close;
    const auto [end, ec] = std::from_chars(first, last, index);
    out.append(pattern.substr(at, open - at));
    // The braces must hold digits alone: with the single argument "a", "{0}/{1}/{0:x}" gives
    // "a/{1}/{0:x}".
    if (ec == std::errc() && end == last && close > open + 1 && index < args.size()) {
      out += args[index];
    } else {
      out.append(pattern.substr(open, close - open + 1));
    }
    at = close + 1;
  }
  out.append(pattern.substr(std::min(at, pattern.size())));
  return out;
}
