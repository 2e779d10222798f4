/*
 * Drives SoundManager against a silent audio backend and checks what it plays, on which source and
 * at what volume. Clips load asynchronously, so a test asks for a sound, steps a couple of frames,
 * then reads the sources or the backend's play records. Music fades run over simulated seconds,
 * and the checks sample them halfway and again just after their end. CreateManager has to come
 * first in each test, because the other helpers use the manager it stores.
 */
#include "presentation/SoundManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/PPKey.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetLoader.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Prefs.h"
#include "tests/support/HeadlessTest.h"

namespace wf::test {
namespace {

class SoundManagerTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::vector<std::string> errors;
    // The keys borrow existing sound files. Clip names follow the key and not the file, so the
    // track backed by heal.wav is reported as BGM_0.
    AssetLoader::Instance().SetCatalog(AssetCatalog::Parse(R"({"assets": [
          {"key": "Sound/BGM_0.mp3", "type": "audio", "file": "sounds/heal.wav"},
          {"key": "Sound/BGM_1.mp3", "type": "audio", "file": "sounds/eat.wav"},
          {"key": "Sound/Click.wav", "type": "audio", "file": "sounds/click.wav"},
          {"key": "Sound/Eat.wav", "type": "audio", "file": "sounds/eat.wav"}]})",
                                                           std::filesystem::path(WF_SOURCE_DIR) / "assets", errors));
    ASSERT_TRUE(errors.empty());
  }

  void TearDown() override {
    // One test stops scaled time, and the time scale and the catalog are global, so both are put
    // back before the next test starts.
    Time::SetTimeScale(1.0f);
    AssetLoader::Instance().SetCatalog(AssetCatalog());
    HeadlessTest::TearDown();
  }

  SoundManager* CreateManager() {
    sound = GameObject::Create("GameManager")->AddComponent<SoundManager>();
    // Gives the new component its first frame, so that tests see it after its start-up work.
    StepFrames(1);
    return sound;
  }

  // A track playing, its load answered.
  void StartMusic(const char* key = "Sound/BGM_0.mp3") {
    sound->PlayBGM(key, 1.0f);
    // The clip is set and started only once its load has answered, which these frames allow for.
    StepFrames(2);
    ASSERT_TRUE(sound->activeBGM->IsPlaying());
  }

  // The name of the clip on the music source, or an empty string when none is set.
  std::string Track() const {
    const auto& clip = sound->activeBGM->GetClip();
    return clip ? clip->GetName() : "";
  }

  static float Parameter(const char* name) {
    float value = 0.0f;
    // A parameter the mixer does not know fails the test here instead of passing as 0.
    EXPECT_TRUE(AudioSystem::Instance().GetMixer().GetFloat(name, value)) << name;
    return value;
  }

  SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, ThreeSourcesOnItsObjectRoutedToTheirGroups) {
  CreateManager();
  EXPECT_EQ(SoundManager::Instance, sound);
  auto* second = GameObject::Create("Another")->AddComponent<SoundManager>();
  EXPECT_EQ(SoundManager::Instance, sound) << "the first one stays the one everybody uses";
  EXPECT_NE(second, sound);

  const std::vector<AudioSource*> sources = sound->GetGameObject()->GetComponents<AudioSource>();
  // Comparing whole vectors fixes the number of sources and also their order on the object.
  ASSERT_EQ(sources, (std::vector<AudioSource*>{sound->activeEffectLoop, sound->activeEffect, sound->activeBGM}));
  EXPECT_TRUE(sound->activeEffectLoop->GetLoop());
  EXPECT_FALSE(sound->activeEffect->GetLoop());
  EXPECT_TRUE(sound->activeBGM->GetLoop());
  EXPECT_EQ(sound->activeEffectLoop->GetOutputAudioMixerGroup()->GetName(), "SoundFX");
  EXPECT_EQ(sound->activeEffect->GetOutputAudioMixerGroup()->GetName(), "SoundFX");
  EXPECT_EQ(sound->activeBGM->GetOutputAudioMixerGroup()->GetName(), "Music");
  for (AudioSource* source : sources) EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundManagerTest, StoredVolumesGoUnchangedIntoTheMixer) {
  CreateManager();
  EXPECT_FLOAT_EQ(Parameter("MusicVolume"), 0.5f) << "nothing stored";
  EXPECT_FLOAT_EQ(Parameter("SoundFXVolume"), 0.5f);

  // Values outside 0 to 1 show that no conversion or clamping happens between the store and the
  // mixer. A new manager is needed because the stored values are picked up when one starts.
  Prefs::SetFloat(PPKey::musicVolume, -12.0f);
  Prefs::SetFloat(PPKey::SFXVolume, -7.5f);
  GameObject::Create("Later")->AddComponent<SoundManager>();
  StepFrames(1);
  EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -12.0f);
  EXPECT_FLOAT_EQ(Parameter("SoundFXVolume"), -7.5f);
}

TEST_F(SoundManagerTest, EffectsPlayOnceOverEachOtherWhenLoaded) {
  CreateManager();
  sound->PlayEffect("Sound/Click.wav", 0.8f);
  // This key is not in the catalog. Its failed load must leave no record and must not hold up the
  // effect asked for after it.
  sound->PlayEffect("Sound/Missing.wav");
  sound->PlayEffect("Sound/Eat.wav");
  EXPECT_TRUE(PlayedClips().empty()) << "clips play when their load answers";
  StepFrames(2);

  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"Click", "Eat"}));
  const auto& records = Audio().GetRecords();
  EXPECT_TRUE(records[0].oneShot);
  EXPECT_FLOAT_EQ(records[0].volume, 0.8f);
  EXPECT_EQ(records[1].groupName, "SoundFX");
  EXPECT_EQ(Audio().GetVoices().size(), 2u) << "the second does not cut the first";
}

TEST_F(SoundManagerTest, LoopedEffectsTakeTheirVolumeAtOnceAndStopOnRequest) {
  CreateManager();
  sound->PlayEffectLoop("Sound/Eat.wav", 0.3f);
  // The volume is set on the source by the call itself, before the clip has loaded.
  EXPECT_FLOAT_EQ(sound->activeEffectLoop->GetVolume(), 0.3f);
  StepFrames(2);
  ASSERT_EQ(PlayedClips(), std::vector<std::string>{"Eat"});
  EXPECT_TRUE(Audio().GetRecords()[0].loop);
  AdvanceSeconds(2.0f);
  EXPECT_TRUE(sound->activeEffectLoop->IsPlaying()) << "past the clip's length";

  sound->StopEffectLoop();
  EXPECT_FALSE(sound->activeEffectLoop->IsPlaying());
}

TEST_F(SoundManagerTest, TheFirstTrackTakesTheAskedVolumeAtOnce) {
  CreateManager();
  sound->PlayBGM("Sound/BGM_0.mp3", 0.4f);
  // With no track to fade out, the volume is applied at once, while the clip is still unset until
  // its load answers.
  EXPECT_FLOAT_EQ(sound->activeBGM->GetVolume(), 0.4f);
  EXPECT_EQ(Track(), "");
  StepFrames(2);
  EXPECT_EQ(Track(), "BGM_0");
  ASSERT_EQ(Audio().GetRecords().size(), 1u);
  EXPECT_EQ(Audio().GetRecords()[0].groupName, "Music");
  EXPECT_TRUE(Audio().GetRecords()[0].loop);
}

TEST_F(SoundManagerTest, TheTrackAlreadySetGoesOnEvenWhilePaused) {
  CreateManager();
  StartMusic();
  sound->PlayBGM("Sound/BGM_0.mp3", 0.2f);
  StepFrames(2);
  EXPECT_TRUE(sound->activeBGM->IsPlaying());
  // Asking for the current track is ignored entirely, its volume included: 0.2 was asked and 1.0
  // stays.
  EXPECT_FLOAT_EQ(sound->activeBGM->GetVolume(), 1.0f);

  sound->PauseBGM();
  sound->PlayBGM("Sound/BGM_0.mp3", 0.2f);
  StepFrames(2);
  EXPECT_TRUE(sound->activeBGM->IsPaused());
  EXPECT_EQ(Audio().GetRecords().size(), 1u) << "never restarted";
}

TEST_F(SoundManagerTest, AnotherTrackFadesTheOldOneOutThenStartsAtFullVolume) {
  CreateManager();
  StartMusic();
  sound->PlayBGM("Sound/BGM_1.mp3", 0.3f);
  // The old track fades over half a second, so after 0.25 s its volume is 1 - 0.25 / 0.5 = 0.5.
  // The tolerance absorbs the frame steps.
  AdvanceSeconds(0.25f);
  EXPECT_NEAR(sound->activeBGM->GetVolume(), 0.5f, 0.02f);
  EXPECT_EQ(Track(), "BGM_0");

  AdvanceSeconds(0.25f);
  // Extra frames for the fade to finish and for the new clip to load and start.
  StepFrames(3);
  EXPECT_EQ(Track(), "BGM_1");
  EXPECT_TRUE(sound->activeBGM->IsPlaying());
  EXPECT_FLOAT_EQ(sound->activeBGM->GetVolume(), 1.0f) << "whatever volume was asked";
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"BGM_0", "BGM_1"}));
}

TEST_F(SoundManagerTest, PauseSilencesAtOnceAndResumeRampsUpOnUnscaledTime) {
  CreateManager();
  StartMusic();
  // With the time scale at 0, a fade that used scaled time would never move, and the checks below
  // would fail.
  Time::SetTimeScale(0.0f);

  sound->PauseBGM();
  EXPECT_TRUE(sound->activeBGM->IsPaused());
  // The source is paused at once, but its volume still ramps down over one second: about 0.5 here,
  // and 0 once 1.1 s have passed.
  AdvanceSeconds(0.5f);
  EXPECT_NEAR(sound->activeBGM->GetVolume(), 0.5f, 0.02f);
  AdvanceSeconds(0.6f);
  EXPECT_FLOAT_EQ(sound->activeBGM->GetVolume(), 0.0f);

  sound->ResumeBGM();
  EXPECT_TRUE(sound->activeBGM->IsPlaying());
  EXPECT_EQ(Audio().GetRecords().size(), 1u) << "resumed, not restarted";
  AdvanceSeconds(0.5f);
  EXPECT_NEAR(sound->activeBGM->GetVolume(), 0.5f, 0.02f);
  AdvanceSeconds(0.6f);
  EXPECT_FLOAT_EQ(sound->activeBGM->GetVolume(), 1.0f);
}

TEST_F(SoundManagerTest, AResumeDuringThePauseFadeEndsAtFullVolume) {
  CreateManager();
  StartMusic();
  sound->PauseBGM();
  // Halfway through the pause fade. The resume has to end that fade, or both would write the
  // volume and the older one could pull it towards 0.
  AdvanceSeconds(0.5f);
  sound->ResumeBGM();
  EXPECT_TRUE(sound->activeBGM->IsPlaying());
  AdvanceSeconds(1.1f);
  EXPECT_FLOAT_EQ(sound->activeBGM->GetVolume(), 1.0f);
}

TEST_F(SoundManagerTest, WithoutATrackTheMusicOperationsDoNothing) {
  CreateManager();
  sound->PauseBGM();
  sound->ResumeBGM();
  sound->StopBGM();
  // Leaves time for a fade to show itself, had one of the calls started it. The volume must still
  // be 1.
  StepFrames(2);
  EXPECT_FLOAT_EQ(sound->activeBGM->GetVolume(), 1.0f);
  EXPECT_TRUE(PlayedClips().empty());
}

TEST_F(SoundManagerTest, StopFadesOutThenClearsTheTrackAndMusicCanStartAgain) {
  CreateManager();
  StartMusic();
  sound->StopBGM();
  // The stop fade lasts one second: the track still plays at 0.5 s and is gone at 1.1 s.
  AdvanceSeconds(0.5f);
  EXPECT_TRUE(sound->activeBGM->IsPlaying());
  AdvanceSeconds(0.6f);
  EXPECT_FALSE(sound->activeBGM->IsPlaying());
  EXPECT_EQ(Track(), "");

  // The stop cleared the track, so this one counts as a first track again and takes the asked 0.6
  // instead of full volume.
  sound->PlayBGM("Sound/BGM_1.mp3", 0.6f);
  StepFrames(2);
  EXPECT_EQ(Track(), "BGM_1");
  EXPECT_FLOAT_EQ(sound->activeBGM->GetVolume(), 0.6f);
}

TEST_F(SoundManagerTest, AStopDoesNotEndATrackSetWhileItFaded) {
  CreateManager();
  StartMusic();
  sound->StopBGM();
  sound->PlayBGM("Sound/BGM_1.mp3");
  // Runs past the one second after which the stop would have cleared the source. The new track
  // must survive that moment.
  AdvanceSeconds(1.2f);
  EXPECT_EQ(Track(), "BGM_1");
  EXPECT_TRUE(sound->activeBGM->IsPlaying());
}

}  // namespace
}  // namespace wf::test
