/*
 * Turns the argument list into a CommandLine in one pass from left to right and supplies the usage
 * text. The first problem is stored in error and ends the pass, so later arguments stay unread and
 * the caller has to look at error first. An option given twice keeps its last value.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace {

// from_chars accepts neither leading spaces nor a plus sign, and ptr == end rejects trailing
// characters: "12" passes, "12x" and "" fail.
template <typename Number>
bool ParseWhole(const std::string& text, Number& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool ParseCount(const std::string& text, int& out) { return ParseWhole(text, out) && out >= 0; }

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine cl;
  for (size_t i = 0; i < args.size() && cl.error.empty(); ++i) {
    const std::string& arg = args[i];
    // Moves i past the value, so the loop does not read it as an option. Text that starts with
    // dashes is accepted as a value.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        cl.error = arg + " needs a value";
        return;
      }
      out = args[++i];
    };
    if (arg == "--data-dir") {
      value(cl.dataDir);
    } else if (arg == "--headless") {
      cl.headless = true;
    } else if (arg == "--frames") {
      std::string count;
      value(count);
      // The error is tested first so that a missing value keeps its own message.
      if (cl.error.empty() && !ParseCount(count, cl.frames)) cl.error = "--frames needs a whole number, not " + count;
    } else if (arg == "--screenshot") {
      value(cl.screenshotPath);
    } else if (arg == "--paint-every-frame") {
      cl.paintEveryFrame = true;
    } else if (arg == "--script") {
      value(cl.scriptPath);
    } else if (arg == "--seed") {
      std::string text;
      value(text);
      // The 32-bit unsigned type sets the accepted range: from_chars fails on a minus sign and on
      // anything above 4294967295.
      std::uint32_t seed = 0;
      if (cl.error.empty() && ParseWhole(text, seed)) {
        cl.seed = seed;
      } else if (cl.error.empty()) {
        cl.error = "--seed needs a whole number from 0 to 4294967295, not " + text;
      }
    } else if (arg == "--gallery") {
      cl.gallery = true;
    } else if (arg == "--dev") {
      cl.dev = true;
    } else if (arg == "--help" || arg == "-h") {
      cl.help = true;
    } else {
      cl.error = "unknown option " + arg;
    }
  }
  return cl;
}

std::string CommandLine::Usage() {
  return "usage: wrenfold [options]\n"
         "  --data-dir DIR      keep player data in DIR\n"
         "  --headless          run without a window (offscreen rendering)\n"
         "  --frames N          stop after N frames (each a fixed 1/60 s step)\n"
         "  --screenshot FILE   write a PNG of the last frame before stopping\n"
         "  --paint-every-frame headless: paint every frame, not only the one saved\n"
         "  --script FILE       replay pointer input from FILE\n"
         "  --seed N            seed the session with N (0 to 4294967295): the same seed and\n"
         "                      script play the same game\n"
         "  --gallery           open the widget gallery instead of the game\n"
         "  --dev               development mode (the board's developer console)\n"
         "  --help              show this text\n";
}
