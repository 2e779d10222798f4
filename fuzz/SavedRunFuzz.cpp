// The saved run under "gameData": reading and the round trip of whatever was read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/MainGameData.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<MainGameData> run = MainGameData::Parse(text);
  // A rejected text is an ordinary outcome, not a finding; only runs that were read go on to the
  // round trip.
  if (!run) return 0;
  // The first write settles the form of the text; reading and writing it once more must then
  // change nothing.
  const std::string written = wf::ToJson(*run);
  const std::optional<MainGameData> back = MainGameData::Parse(written);
  FuzzCheck(back.has_value(), "a written run reads back");
  FuzzCheck(wf::ToJson(*back) == written, "write, read, write gives the same run");
  return 0;
}
