// The profile file: decoding, reading, and the round trip of whatever was read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/GameManager.h"
#include "core/PlayerData.h"
#include "fuzz/FuzzCheck.h"

namespace {

void ReadAndRoundTrip(std::string_view json) {
  const std::optional<PlayerData> profile = PlayerData::FromJsonText(json);
  if (!profile) return;
  profile->GetGem();
  const std::string written = profile->ToJsonText();
  const std::optional<PlayerData> back = PlayerData::FromJsonText(written);
  FuzzCheck(back.has_value(), "a written profile reads back");
  FuzzCheck(back->ToJsonText() == written, "write, read, write gives the same profile");
  FuzzCheck(GameManager::SimpleDecrypt(PlayerData::SimpleEncrypt(written)) == written, "the file encoding is inverse");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // As the file holds it, and as the JSON inside, so mutations reach the field reader directly.
  try {
    ReadAndRoundTrip(GameManager::SimpleDecrypt(bytes));
  } catch (const std::invalid_argument&) {
  }
  ReadAndRoundTrip(bytes);
  return 0;
}
