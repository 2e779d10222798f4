#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"

namespace wf {
namespace {

// Steps are a power of two so that clip ends fall exactly on frame boundaries.
constexpr float kStep = 0.125f;

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Instance().Reset();
    AudioSystem& audio = AudioSystem::Instance();
    audio.SetBackend(std::make_unique<SilentAudioBackend>());
    silent = audio.GetSilentBackend();
    ASSERT_NE(silent, nullptr);
    mixer = &audio.GetMixer();
    mixer->SetFloat("MusicVolume", 0.0f);
    mixer->SetFloat("SoundFXVolume", 0.0f);

    object = GameObject::Create("SoundManager");
    effects = object->AddComponent<AudioSource>();
    effects->SetOutputAudioMixerGroup(mixer->FindGroup("SoundFX"));
    music = object->AddComponent<AudioSource>();
    music->SetOutputAudioMixerGroup(mixer->FindGroup("Music"));
    music->SetLoop(true);
    click = std::make_shared<AudioClip>("Click", 0.5f, 8000, 1);
    track = std::make_shared<AudioClip>("BGM_0", 10.0f, 8000, 1);
    warnings.clear();
    Log::SetStderrEnabled(false);
    Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
  }

  void TearDown() override {
    Engine::Instance().Reset();
    Log::SetSink({});
    Log::SetStderrEnabled(true);
  }

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) Engine::Instance().StepFrame(kStep);
  }

  SilentAudioBackend* silent = nullptr;
  AudioMixer* mixer = nullptr;
  GameObject* object = nullptr;
  AudioSource* effects = nullptr;
  AudioSource* music = nullptr;
  std::shared_ptr<AudioClip> click;
  std::shared_ptr<AudioClip> track;
  std::vector<std::string> warnings;
};

TEST_F(AudioSourceTest, OneShotsOverlapAndEachEndsWithItsClip) {
  effects->PlayOneShot(click, 0.8f);
  Step(2);
  effects->PlayOneShot(click, 0.5f);

  const auto& records = silent->GetRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].clipName, "Click");
  EXPECT_EQ(records[0].source, effects);
  EXPECT_EQ(records[0].sourceName, "SoundManager");
  EXPECT_EQ(records[0].groupName, "SoundFX");
  EXPECT_TRUE(records[0].oneShot);
  EXPECT_FALSE(records[0].loop);
  EXPECT_FLOAT_EQ(records[0].volume, 0.8f);
  EXPECT_FLOAT_EQ(records[1].volume, 0.5f);
  EXPECT_DOUBLE_EQ(records[0].time, 0.0);
  EXPECT_DOUBLE_EQ(records[1].time, 0.25);
  EXPECT_EQ(silent->GetVoices().size(), 2u);
  EXPECT_TRUE(effects->IsPlaying());

  Step(2);
  EXPECT_EQ(silent->GetVoices().size(), 1u);
  EXPECT_TRUE(effects->IsPlaying());
  Step(2);
  EXPECT_TRUE(silent->GetVoices().empty());
  EXPECT_FALSE(effects->IsPlaying());
}

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedAndPlayRestarts) {
  music->SetClip(track);
  music->Play();
  Step(200);
  EXPECT_TRUE(music->IsPlaying());
  music->Play();
  ASSERT_EQ(silent->GetRecords().size(), 2u);
  EXPECT_TRUE(silent->GetRecords()[1].loop);
  EXPECT_FALSE(silent->GetRecords()[1].oneShot);
  EXPECT_EQ(silent->GetVoices().size(), 1u);

  music->Stop();
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_TRUE(silent->GetVoices().empty());

  effects->SetClip(click);
  effects->Play();
  Step(4);
  EXPECT_FALSE(effects->IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheVoicesAndPlayOrUnPauseResumes) {
  effects->SetClip(click);
  effects->Play();
  effects->PlayOneShot(track);
  Step(2);
  effects->Pause();
  EXPECT_FALSE(effects->IsPlaying());
  EXPECT_TRUE(effects->IsPaused());
  Step(40);
  EXPECT_EQ(silent->GetVoices().size(), 2u);

  effects->UnPause();
  EXPECT_TRUE(effects->IsPlaying());
  Step(1);
  effects->Pause();
  effects->Play();
  EXPECT_EQ(silent->GetRecords().size(), 2u) << "Play on a paused source resumes, it does not start anew";
  Step(1);
  ASSERT_EQ(silent->GetVoices().size(), 1u) << "the clip ends after 0.5 s of play, pauses excluded";
  EXPECT_EQ(silent->GetVoices()[0].desc.clip, track);
}

TEST_F(AudioSourceTest, VoicesFollowTheirOwnGroupAndTheSourceVolume) {
  effects->PlayOneShot(click, 0.5f);
  music->SetClip(track);
  music->Play();
  const AudioVoiceId effectVoice = silent->GetVoices()[0].id;
  const AudioVoiceId musicVoice = silent->GetVoices()[1].id;

  mixer->SetFloat("SoundFXVolume", -6.0206f);
  EXPECT_NEAR(silent->FindVoice(effectVoice)->desc.gain, 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(silent->FindVoice(musicVoice)->desc.gain, 1.0f);

  mixer->SetFloat("MusicVolume", -80.0f);
  EXPECT_FLOAT_EQ(silent->FindVoice(musicVoice)->desc.gain, 0.0f);
  EXPECT_NEAR(silent->FindVoice(effectVoice)->desc.gain, 0.25f, 1e-4f);

  mixer->SetFloat("MusicVolume", 0.0f);
  music->SetVolume(0.25f);
  EXPECT_FLOAT_EQ(silent->FindVoice(musicVoice)->desc.gain, 0.25f);
  effects->PlayOneShot(click);
  EXPECT_NEAR(silent->GetRecords().back().gain, 0.5f, 1e-4f) << "a new voice starts at its group's gain";
}

TEST_F(AudioSourceTest, InactiveSourcesAndMissingClipsPlayNothing) {
  effects->Play();
  effects->PlayOneShot(nullptr);
  EXPECT_TRUE(silent->GetRecords().empty());
  EXPECT_EQ(warnings.size(), 2u);

  music->SetClip(track);
  music->Play();
  object->SetActive(false);
  EXPECT_TRUE(silent->GetVoices().empty()) << "deactivation stops what the source plays";
  music->Play();
  object->SetActive(true);
  effects->SetEnabled(false);
  effects->PlayOneShot(click);
  EXPECT_EQ(silent->GetRecords().size(), 1u);
}

TEST_F(AudioSourceTest, ChangingClipOrBackendStopsWhatPlayed) {
  music->SetClip(track);
  music->Play();
  effects->PlayOneShot(click);
  music->SetClip(click);
  EXPECT_EQ(silent->GetVoices().size(), 1u) << "the one-shot plays on";

  effects->Pause();
  effects->SetClip(click);
  effects->Play();
  EXPECT_EQ(silent->GetRecords().back().source, effects);
  EXPECT_FALSE(silent->GetRecords().back().oneShot) << "paused one-shots do not turn Play into a resume";
  EXPECT_TRUE(effects->IsPaused());

  const std::unique_ptr<AudioBackend> old = AudioSystem::Instance().SetBackend(std::make_unique<SilentAudioBackend>());
  ASSERT_EQ(old.get(), silent);
  EXPECT_TRUE(silent->GetVoices().empty());
  EXPECT_FALSE(effects->IsPlaying());
}

}  // namespace
}  // namespace wf
