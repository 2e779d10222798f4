#pragma once
// The program's options. Parsing never exits the process: main decides what to do with errors
// and with --help.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
  std::string dataDir;
  bool headless = false;
  // Stop after this many frames; 0 runs until the window closes.
  int frames = 0;
  std::string screenshotPath;
  // Headless: paint every frame, not only the one saved.
  bool paintEveryFrame = false;
  std::string scriptPath;
  // Set: the platform generator and every new run are seeded from it, so a run can be replayed.
  std::optional<std::uint32_t> seed;
  bool gallery = false;
  bool dev = false;
  bool help = false;
  // Empty when the arguments were understood.
  std::string error;

  static CommandLine Parse(const std::vector<std::string>& args);
  static std::string Usage();
};
