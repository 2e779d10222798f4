/*
 * Recognises a sound by its leading bytes and reads channels, sample rate and length from WAV and
 * Ogg Vorbis headers without decoding samples. ReadFile loads the bytes and passes them to Read,
 * which picks the parser by signature. The caller also gets the bytes back, so the file need not
 * be read twice. For MP3 just the format is filled in.
 */
#include "platform/audio/AudioFileInfo.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "platform/services/Log.h"

namespace wf {
namespace {

// Little-endian, whatever the host's byte order. The index is not checked, so callers must test
// the size first.
std::uint32_t ReadU16(std::string_view b, std::size_t at) {
  return static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8);
}

std::uint32_t ReadU32(std::string_view b, std::size_t at) {
  return ReadU16(b, at) | (ReadU16(b, at + 2) << 16);
}

std::uint64_t ReadU64(std::string_view b, std::size_t at) {
  return static_cast<std::uint64_t>(ReadU32(b, at)) | (static_cast<std::uint64_t>(ReadU32(b, at + 4)) << 32);
}

std::optional<AudioFileInfo> ReadWav(std::string_view b) {
  AudioFileInfo info;
  info.format = AudioFormat::Wav;
  std::uint32_t byteRate = 0;
  std::size_t at = 12;
  // Each chunk has an 8-byte header, so body cannot pass the end of the buffer.
  while (at + 8 <= b.size()) {
    const std::string_view id = b.substr(at, 4);
    const std::uint64_t size = ReadU32(b, at + 4);
    const std::size_t body = at + 8;
    if (id == "fmt ") {
      if (body + 16 > b.size()) return std::nullopt;
      info.channels = static_cast<int>(ReadU16(b, body + 2));
      info.frequency = static_cast<int>(ReadU32(b, body + 4));
      byteRate = ReadU32(b, body + 8);
    } else if (id == "data") {
      // The length needs the byte rate, so "fmt " must come before "data".
      if (byteRate == 0) return std::nullopt;
      // Streamed recorders leave the size at its maximum: count what is really there.
      const std::uint64_t present = b.size() - body;
      // At 176400 bytes per second, 88200 bytes of data give 0.5 seconds.
      info.length = static_cast<float>(static_cast<double>(size < present ? size : present) / byteRate);
      return info;
    }
    // Chunks are padded to an even size: one of 5 bytes takes up 6.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

std::optional<AudioFileInfo> ReadOgg(std::string_view b) {
  AudioFileInfo info;
  info.format = AudioFormat::Ogg;
  if (b.size() < 27) return std::nullopt;
  const std::size_t segments = static_cast<std::uint8_t>(b[26]);
  // The segment table, one byte per segment, follows the 27-byte page header. With one segment the
  // packet starts at 28, channels are at 39 and the rate at 40.
  const std::size_t packet = 27 + segments;
  if (packet + 16 <= b.size() && b[packet] == '\x01' && b.substr(packet + 1, 6) == "vorbis") {
    info.channels = static_cast<std::uint8_t>(b[packet + 11]);
    info.frequency = static_cast<int>(ReadU32(b, packet + 12));
    // The granule position of the page that ends the stream is its length in samples. The
    // capture pattern may also occur inside audio data, hence the version and end-flag checks.
    std::size_t last = b.size();
    // Searches backwards; each step starts before the last hit, so a rejected match cannot be
    // found again.
    while (info.frequency > 0 && last > 0 && (last = b.rfind("OggS", last - 1)) != std::string_view::npos) {
      if (last + 14 > b.size() || b[last + 4] != 0 || (b[last + 5] & 0x04) == 0) continue;
      const auto granule = static_cast<std::int64_t>(ReadU64(b, last + 6));
      // A granule of 96000 at 48000 Hz gives 2 seconds.
      if (granule > 0) info.length = static_cast<float>(static_cast<double>(granule) / info.frequency);
      break;
    }
  }
  return info;
}

// Accepts an ID3 tag or a frame sync of eleven set bits, such as FF FB.
bool IsMp3(std::string_view b) {
  if (b.substr(0, 3) == "ID3") return true;
  return b.size() >= 2 && static_cast<std::uint8_t>(b[0]) == 0xFF && (static_cast<std::uint8_t>(b[1]) & 0xE0) == 0xE0;
}

}  // namespace

std::optional<AudioFileInfo> AudioFileInfo::Read(std::string_view bytes) {
  if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") return ReadWav(bytes);
  if (bytes.substr(0, 4) == "OggS") return ReadOgg(bytes);
  if (IsMp3(bytes)) {
    AudioFileInfo info;
    info.format = AudioFormat::Mp3;
    return info;
  }
  return std::nullopt;
}

const char* AudioFileInfo::FormatName(AudioFormat format) {
  switch (format) {
    case AudioFormat::Wav: return "WAV";
    case AudioFormat::Ogg: return "OGG";
    case AudioFormat::Mp3: return "MP3";
  }
  return "?";
}

std::optional<AudioFileInfo> AudioFileInfo::ReadFile(const std::filesystem::path& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Warning("Cannot open sound file " + file.string());
    return std::nullopt;
  }
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // On an unknown format, bytes still holds the content.
  std::optional<AudioFileInfo> info = Read(bytes);
  if (!info) Log::Warning("Not a WAV, OGG or MP3 file: " + file.string());
  return info;
}

}  // namespace wf
