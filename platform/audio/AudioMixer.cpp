/*
 * Finds groups by name or by volume parameter and turns decibels into linear gain. SetFloat stores
 * a clamped value in the matching groups and tells the listener; the gain itself is not stored but
 * worked out from the decibels when asked for.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/services/Log.h"

namespace wf {

void AudioMixer::AddDefaultGroups(AudioMixer& mixer) {
  mixer.AddGroup("Music", "MusicVolume");
  mixer.AddGroup("SoundFX", "SoundFXVolume");
}

float AudioMixer::DecibelsToGain(float decibels) {
  // Written as a negation so that NaN also gives 0. -20 dB gives 10^-1 = 0.1; 40 dB is cut to 20
  // dB and gives 10.
  if (!(decibels > kMinDecibels)) return 0.0f;
  return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, std::string volumeParameter) {
  return groups.emplace_back(std::move(name), std::move(volumeParameter));
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) {
  for (AudioMixerGroup& group : groups) {
    if (group.name == name) return &group;
  }
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  if (!std::isfinite(decibels)) {
    Log::Warning("Mixer parameter " + std::string(parameter) + " ignores a value that is not a number");
    return false;
  }
  const float clamped = std::clamp(decibels, kMinDecibels, kMaxDecibels);
  bool found = false;
  for (AudioMixerGroup& group : groups) {
    // The loop goes on after a match, so groups that share a parameter are set together.
    if (group.volumeParameter != parameter) continue;
    found = true;
    // Stored before the listener runs, because the listener's gain update reads this value back.
    group.volumeDb = clamped;
    if (volumeChanged) volumeChanged(group);
  }
  if (!found) Log::Warning("Mixer has no exposed parameter " + std::string(parameter));
  return found;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
  for (const AudioMixerGroup& group : groups) {
    if (group.volumeParameter == parameter) {
      decibels = group.volumeDb;
      return true;
    }
  }
  return false;
}

void AudioMixer::SetVolumeChangedListener(std::function<void(const AudioMixerGroup&)> listener) {
  volumeChanged = std::move(listener);
}

}  // namespace wf
