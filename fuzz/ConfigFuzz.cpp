// The configuration tables: reading, the id check, and the round trip of whatever was read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/ConfigManager.h"
#include "fuzz/FuzzCheck.h"

// Runs once before the first input, so the logs are already quiet when parsing starts.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<ConfigManager> config = ConfigManager::Parse(text);
  if (!config) return 0;
  // The result is unused; the call only has to survive whatever tables were parsed.
  config->FindMisplacedIds();
  const std::string written = wf::ToJson(*config);
  const std::optional<ConfigManager> back = ConfigManager::Parse(written);
  FuzzCheck(back.has_value(), "a written configuration reads back");
  // Compared with the first written text, not the input, whose spacing or key order may differ.
  FuzzCheck(wf::ToJson(*back) == written, "write, read, write gives the same configuration");
  return 0;
}
