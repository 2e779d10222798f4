#pragma once
// What can be told about a sound file from its bytes without decoding it: the container and,
// for WAV and Ogg Vorbis, the length. The silent backend uses it to accept the same files the
// real one would and to let clips end on time.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wf {

enum class AudioFormat { Wav, Ogg, Mp3 };

struct AudioFileInfo {
  AudioFormat format = AudioFormat::Wav;
  // Seconds; 0 when the container does not say (MP3, or an Ogg stream other than Vorbis).
  float length = 0.0f;
  int frequency = 0;
  int channels = 0;

  // Nothing when the bytes are not a WAV, Ogg or MP3 file, or are cut short inside a header.
  static std::optional<AudioFileInfo> Read(std::string_view bytes);
  // Reads the file into bytes and tells what it holds; nothing (logged) when it cannot be read
  // or is not a sound file.
  static std::optional<AudioFileInfo> ReadFile(const std::filesystem::path& file, std::string& bytes);
  static const char* FormatName(AudioFormat format);
};

}  // namespace wf
