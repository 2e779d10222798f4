#pragma once
// A failure that leaves the game unable to start: data it cannot run without (the asset
// catalog, the configuration, every language pack) could not be read. Whoever finds one
// reports it; the program stops at the end of the frame, tells the player and exits with a
// non-zero status, instead of going on to a crash or an empty screen. Main thread only.
#include <string>
#include <string_view>

namespace wf {

class StartFailure {
 public:
  // Logs the message as an error. The first report is the one the player is told.
  static void Report(std::string_view message);
  static bool Reported();
  static const std::string& Message();

  // The text the player sees: what failed and what to do about it.
  static std::string PlayerText();
  // Tells the player: a dialog when there is a window (the text on standard error as well,
  // and instead when no dialog can be shown), otherwise standard error only.
  static void Tell(bool window);

  // Forgets the report (a new start within one process, as tests make).
  static void Clear();
};

}  // namespace wf
