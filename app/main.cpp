/*
 * Parses the arguments, answers a bad command line with status 2 and a help request with 0, and
 * otherwise returns the status of App::Run.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "platform/services/LeakSuppressions.h"

// LeakSanitizer finds this hook by its unmangled name.
extern "C" const char* __lsan_default_suppressions() { return wf::kLeakSuppressions; }

int main(int argc, char** argv) {
  const CommandLine options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
  if (!options.error.empty()) {
    std::fprintf(stderr, "wrenfold: %s\n%s", options.error.c_str(), CommandLine::Usage().c_str());
    return 2;
  }
  if (options.help) {
    std::printf("%s", CommandLine::Usage().c_str());
    return 0;
  }
  return App(options).Run();
}
