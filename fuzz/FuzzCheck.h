#pragma once
// What every fuzz target shares: quiet logs (a reader logs each bad input, which would drown
// the fuzzer's own output and slow it down) and a check that stops the run as a finding.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/services/Log.h"

inline void QuietLogs() {
  wf::Log::SetStderrEnabled(false);
  wf::Log::SetSink({});
}

inline void FuzzCheck(bool holds, std::string_view what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}
