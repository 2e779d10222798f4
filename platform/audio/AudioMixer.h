#pragma once
// A mixer: named output groups, each with an exposed volume parameter in decibels.
// SetFloat/GetFloat address a group by its parameter name, as the settings screen and the
// sound manager do ("MusicVolume", "SoundFXVolume"). Values are clamped to [-80, 20] dB;
// -80 dB is silence. Groups live as long as the mixer and never move in memory, so sources
// may keep plain pointers to them.
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/audio/AudioMixerGroup.h"

namespace wf {

class AudioMixer {
 public:
  static constexpr float kMinDecibels = -80.0f;
  static constexpr float kMaxDecibels = 20.0f;

  // The game's mixer: "Music" driven by "MusicVolume", "SoundFX" driven by "SoundFXVolume".
  static void AddDefaultGroups(AudioMixer& mixer);

  // 10^(dB/20) after clamping; 0 at or below -80 dB.
  static float DecibelsToGain(float decibels);

  AudioMixer() = default;
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  AudioMixerGroup& AddGroup(std::string name, std::string volumeParameter);
  // The first group with exactly this name, or nullptr.
  AudioMixerGroup* FindGroup(std::string_view name);
  const std::deque<AudioMixerGroup>& GetGroups() const { return groups; }

  // False (and logged) for an unknown parameter or a value that is not finite; the stored
  // value then stays as it was.
  bool SetFloat(std::string_view parameter, float decibels);
  // False when no group exposes the parameter; value is left untouched then.
  bool GetFloat(std::string_view parameter, float& decibels) const;

 private:
  friend class AudioSystem;

  // The audio system listens, so that playing voices follow a group's volume at once.
  void SetVolumeChangedListener(std::function<void(const AudioMixerGroup&)> listener);

  std::deque<AudioMixerGroup> groups;
  std::function<void(const AudioMixerGroup&)> volumeChanged;
};

}  // namespace wf
