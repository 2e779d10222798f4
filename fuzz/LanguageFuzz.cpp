// A language pack: reading and the round trip of whatever was read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Language.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietLogs();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The length comes from size, since the fuzzer's buffer has no terminating zero.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<Language> pack = Language::FromJsonText(text, error);
  // Text that is no pack is an ordinary outcome and ends this input without a finding.
  if (!pack) return 0;
  const std::string written = wf::ToJson(*pack);
  const std::optional<Language> back = Language::FromJsonText(written, error);
  // The abort inside FuzzCheck keeps the next line from dereferencing an empty optional.
  FuzzCheck(back.has_value(), "a written pack reads back");
  FuzzCheck(wf::ToJson(*back) == written, "write, read, write gives the same pack");
  return 0;
}
