/*
 * Keeps a group's names and derives its linear gain from the stored decibels anew on each call.
 */
#include "platform/audio/AudioMixerGroup.h"

#include <utility>

#include "platform/audio/AudioMixer.h"

namespace wf {

AudioMixerGroup::AudioMixerGroup(std::string name, std::string volumeParameter)
    : name(std::move(name)), volumeParameter(std::move(volumeParameter)) {}

float AudioMixerGroup::GetGain() const { return AudioMixer::DecibelsToGain(volumeDb); }

}  // namespace wf
