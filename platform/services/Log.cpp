/*
 * Sends each message to an optional sink, then, if its level is high enough, to stderr and an
 * optional file, all steered by one shared state that the setters change.
 */
#include "platform/services/Log.h"

#include <cstdio>
#include <ctime>

namespace wf {
namespace {

struct LogState {
  LogLevel minLevel = LogLevel::Info;
  std::FILE* file = nullptr;
  bool stderrEnabled = true;
  Log::Sink sink;
};

// Built on first use, so logging works even while other static objects are being initialised.
LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  if (s.sink) s.sink(level, message);
  if (level < s.minLevel) return;
  // A string_view need not end in a null character, so the length is passed explicitly; the "%.*s"
  // format takes it as an int.
  const int len = static_cast<int>(message.size());
  if (s.stderrEnabled) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), len, message.data());
  if (s.file) {
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    std::fprintf(s.file, "%s [%s] %.*s\n", stamp, LevelName(level), len, message.data());
    // Flushed after each line so that the log is complete up to the last message if the process
    // crashes.
    std::fflush(s.file);
  }
}

void Log::SetMinLevel(LogLevel level) { State().minLevel = level; }

bool Log::OpenFile(const std::string& path) {
  CloseFile();
  State().file = std::fopen(path.c_str(), "a");
  return State().file != nullptr;
}

void Log::CloseFile() {
  if (State().file) std::fclose(State().file);
  State().file = nullptr;
}

void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }

void Log::SetSink(Sink sink) { State().sink = std::move(sink); }

}  // namespace wf
