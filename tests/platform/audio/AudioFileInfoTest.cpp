#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioFileInfo.h"
#include "tests/platform/audio/WavBytes.h"

namespace wf {
namespace {

void PutU32(std::string& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// One Ogg page with the Vorbis identification header, then a last page whose granule
// position says how many samples the stream holds.
std::string OggVorbis(std::uint32_t rate, std::uint8_t channels, std::uint64_t samples) {
  std::string first = std::string("OggS") + std::string(22, '\0') + std::string(1, '\x01') + std::string(1, '\x1e');
  std::string id = std::string("\x01vorbis", 7) + std::string(4, '\0') + std::string(1, static_cast<char>(channels)) +
                   std::string(4, '\0') + std::string(19, '\0');
  PutU32(id, 12, rate);
  std::string last = std::string("OggS") + std::string(1, '\0') + std::string(1, '\x04') + std::string(21, '\0');
  PutU32(last, 6, static_cast<std::uint32_t>(samples));
  PutU32(last, 10, static_cast<std::uint32_t>(samples >> 32));
  return first + id + std::string(100, 'x') + last;
}

TEST(AudioFileInfoTest, ReadsFormatAndLength) {
  struct Case {
    const char* what;
    std::string bytes;
    AudioFormat format;
    float length;
  };
  const Case cases[] = {
      {"8 kHz mono WAV", test::WavBytes(8000, 1, 4000), AudioFormat::Wav, 0.5f},
      {"44.1 kHz stereo WAV", test::WavBytes(44100, 2, 44100 * 2), AudioFormat::Wav, 2.0f},
      {"Ogg Vorbis", OggVorbis(48000, 2, 48000 * 3), AudioFormat::Ogg, 3.0f},
      {"MP3 with a tag", std::string("ID3\x03\0\0\0\0\0\0", 10), AudioFormat::Mp3, 0.0f},
      {"bare MP3 frame", std::string("\xFF\xFB\x90\x00", 4), AudioFormat::Mp3, 0.0f},
  };
  for (const Case& c : cases) {
    const auto info = AudioFileInfo::Read(c.bytes);
    ASSERT_TRUE(info.has_value()) << c.what;
    EXPECT_EQ(info->format, c.format) << c.what;
    EXPECT_NEAR(info->length, c.length, 1e-4f) << c.what;
  }
}

TEST(AudioFileInfoTest, RefusesWhatIsNotASound) {
  const std::string wav = test::WavBytes(8000, 1, 100);
  for (const std::string& bytes : {std::string(), std::string("not a sound"), std::string("RIFF\0\0\0\0WAVE", 12),
                                   wav.substr(0, 30), std::string("\x89PNG\r\n\x1a\n", 8)}) {
    EXPECT_FALSE(AudioFileInfo::Read(bytes).has_value()) << bytes.size() << " bytes";
  }
}

TEST(AudioFileInfoTest, TruncatedWavCountsOnlyTheSamplesPresent) {
  std::string wav = test::WavBytes(8000, 1, 8000);
  PutU32(wav, 40, 0xFFFFFFFFu);
  const auto info = AudioFileInfo::Read(wav.substr(0, 44 + 2000));
  ASSERT_TRUE(info.has_value());
  EXPECT_NEAR(info->length, 0.25f, 1e-4f);
}

TEST(AudioClipTest, NameIsTheFileNameWithoutFolderOrExtension) {
  EXPECT_EQ(AudioClip::NameFromPath("Sound/BGM_0.mp3"), "BGM_0");
  EXPECT_EQ(AudioClip::NameFromPath("Sound/Spear Stab (Flesh) 3.wav"), "Spear Stab (Flesh) 3");
  EXPECT_EQ(AudioClip::NameFromPath("Click"), "Click");
  EXPECT_EQ(AudioClip::NameFromPath("a.b/c.d.ogg"), "c.d");
}

}  // namespace
}  // namespace wf
