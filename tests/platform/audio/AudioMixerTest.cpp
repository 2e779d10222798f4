#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/audio/AudioMixer.h"
#include "platform/services/Log.h"

namespace wf {
namespace {

TEST(AudioMixerTest, DecibelsToGain) {
  struct Case {
    float decibels;
    float gain;
  };
  const Case cases[] = {
      {0.0f, 1.0f},   {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {-80.0f, 0.0f}, {-200.0f, 0.0f},
      {20.0f, 10.0f}, {35.0f, 10.0f},   {0.5f, 1.0593f}, {-12.0f, 0.2512f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, 1e-4f) << c.decibels << " dB";
  }
}

TEST(AudioMixerTest, ExposedParametersDriveTheirGroupsOnly) {
  AudioMixer mixer;
  AudioMixer::AddDefaultGroups(mixer);
  ASSERT_TRUE(mixer.SetFloat("SoundFXVolume", -6.0206f));
  EXPECT_NEAR(mixer.FindGroup("SoundFX")->GetGain(), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(mixer.FindGroup("Music")->GetGain(), 1.0f);

  float value = 123.0f;
  ASSERT_TRUE(mixer.SetFloat("MusicVolume", -300.0f));
  ASSERT_TRUE(mixer.GetFloat("MusicVolume", value));
  EXPECT_FLOAT_EQ(value, -80.0f);
  EXPECT_FLOAT_EQ(mixer.FindGroup("Music")->GetGain(), 0.0f);
}

TEST(AudioMixerTest, RefusesUnknownParametersAndNonNumbers) {
  Log::SetStderrEnabled(false);
  AudioMixer mixer;
  AudioMixer::AddDefaultGroups(mixer);
  ASSERT_TRUE(mixer.SetFloat("MusicVolume", -12.0f));
  EXPECT_FALSE(mixer.SetFloat("MasterVolume", 0.0f));
  EXPECT_FALSE(mixer.SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FALSE(mixer.SetFloat("MusicVolume", std::numeric_limits<float>::infinity()));
  float value = 5.0f;
  EXPECT_FALSE(mixer.GetFloat("Music", value));
  EXPECT_FLOAT_EQ(value, 5.0f);
  ASSERT_TRUE(mixer.GetFloat("MusicVolume", value));
  EXPECT_FLOAT_EQ(value, -12.0f);
  EXPECT_EQ(mixer.FindGroup("Master"), nullptr);
  Log::SetStderrEnabled(true);
}

}  // namespace
}  // namespace wf
