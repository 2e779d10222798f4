#pragma once
// The game's log: every line goes to stderr and, once a file is opened, to the log file in the
// data folder. Tests install a sink to read what was logged.
#include <functional>
#include <string>
#include <string_view>

namespace wf {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  // Lines below this level are dropped (default Info).
  static void SetMinLevel(LogLevel level);
  // Appends to this file from now on; returns false (and keeps logging to stderr) if it cannot be opened.
  static bool OpenFile(const std::string& path);
  static void CloseFile();
  // Silences stderr, for tests that expect errors.
  static void SetStderrEnabled(bool enabled);
  // Replaces the test sink; an empty function removes it. The sink sees every line, whatever the level.
  static void SetSink(Sink sink);
};

}  // namespace wf
