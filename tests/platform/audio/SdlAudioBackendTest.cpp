#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/services/Log.h"
#include "tests/platform/audio/WavBytes.h"

namespace wf {
namespace {

TEST(SdlAudioBackendTest, FallsBackToTheDummyDriverAndPlaysDecodedClips) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "wf_sdl_audio_test";
  std::filesystem::create_directories(folder);
  test::WriteFile(folder / "tone.wav", test::WavBytes(8000, 1, 8000 * 2));
  test::WriteFile(folder / "broken.wav", "RIFF....WAVEjunk");
  Log::SetStderrEnabled(false);

  // A driver that does not exist fails the first open as a machine without sound would.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.IsOpen());
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");

    const std::shared_ptr<AudioClip> clip = backend.LoadClip(folder / "tone.wav", "tone");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->GetLength(), 2.0f, 0.01f);
    EXPECT_NE(clip->GetBackendData(), nullptr);
    EXPECT_EQ(backend.LoadClip(folder / "absent.wav", "absent"), nullptr);
    EXPECT_EQ(backend.LoadClip(folder / "broken.wav", "broken"), nullptr);

    AudioVoiceDesc desc;
    desc.clip = clip;
    desc.loop = true;
    desc.gain = 0.5f;
    const AudioVoiceId voice = backend.Play(desc);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(backend.IsActive(voice));
    backend.Pause(voice);
    EXPECT_TRUE(backend.IsPaused(voice));
    backend.Resume(voice);
    EXPECT_FALSE(backend.IsPaused(voice));
    backend.Stop(voice);
    EXPECT_FALSE(backend.IsActive(voice));

    desc.clip = std::make_shared<AudioClip>("silent-only", 1.0f, 8000, 1);
    EXPECT_EQ(backend.Play(desc), 0u) << "a clip without samples plays nothing";
  }
  unsetenv("SDL_AUDIODRIVER");
  Log::SetStderrEnabled(true);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace wf
