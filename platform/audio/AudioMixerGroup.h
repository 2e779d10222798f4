#pragma once
// One output group of an AudioMixer. A source routed to a group is scaled by the group's gain;
// the group's volume is set through the mixer's exposed parameter, in decibels.
#include <string>

namespace wf {

class AudioMixer;

class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string name, std::string volumeParameter);

  const std::string& GetName() const { return name; }
  // The mixer parameter that drives this group's volume ("MusicVolume" for "Music").
  const std::string& GetVolumeParameter() const { return volumeParameter; }
  float GetVolumeDb() const { return volumeDb; }
  // 10^(dB/20); exactly 0 at the bottom of the range.
  float GetGain() const;

 private:
  friend class AudioMixer;

  std::string name;
  std::string volumeParameter;
  float volumeDb = 0.0f;
};

}  // namespace wf
