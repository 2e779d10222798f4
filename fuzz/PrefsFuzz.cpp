// The preferences file: loading whatever is on disk, the typed getters, and the round trip of
// what was kept through the store's own writes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Prefs.h"

namespace {

std::filesystem::path file;

std::string Slurp() {
  std::string text;
  wf::AtomicFile::Read(file, text);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietLogs();
  // Every change is synced to disk; memory-backed storage keeps that cheap.
  const std::filesystem::path shm = "/dev/shm";
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
  const std::filesystem::path folder = base / ("wf-prefs-fuzz-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  file = folder / "prefs.json";
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(file.parent_path(), ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
    std::filesystem::remove(entry.path(), ec);
  }
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  wf::Prefs::Load(file);
  for (const char* key : {"gameLang", "gameMusic", "gameSoundFX", "gameData", "userName", "cardScale", "adTime"}) {
    wf::Prefs::GetString(key);
    wf::Prefs::GetInt(key);
    wf::Prefs::GetFloat(key, 0.35f);
  }
  // Two changes of one key make sure the whole store is written, whatever the input held.
  const auto writeAll = [] {
    wf::Prefs::SetInt("fuzzMark", 1);
    wf::Prefs::SetInt("fuzzMark", 2);
    return Slurp();
  };
  const std::string first = writeAll();
  wf::Prefs::Load(file);
  FuzzCheck(writeAll() == first, "write, read, write gives the same preferences");
  return 0;
}
