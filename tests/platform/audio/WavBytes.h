#pragma once
// A silent 8-bit PCM WAV file in memory, for tests that need real sound files.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace wf::test {

inline std::string WavBytes(std::uint32_t rate, std::uint16_t channels, std::uint32_t frames) {
  auto u16 = [](std::uint32_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; };
  auto u32 = [&](std::uint32_t v) { return u16(v & 0xFFFF) + u16(v >> 16); };
  const std::uint32_t dataSize = frames * channels;
  return "RIFF" + u32(36 + dataSize) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(channels) + u32(rate) +
         u32(rate * channels) + u16(channels) + u16(8) + "data" + u32(dataSize) + std::string(dataSize, '\x80');
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace wf::test
