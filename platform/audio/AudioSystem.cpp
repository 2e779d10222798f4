/*
 * Owns the backend and the mixer and connects them to the live sources, which register themselves
 * on construction and unregister on destruction. A change to a group's volume comes in through the
 * mixer's listener and is passed to the sources routed to that group, which then update their
 * voices on the current backend.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"

namespace wf {

AudioSystem& AudioSystem::Instance() {
  static AudioSystem* instance = new AudioSystem();
  return *instance;
}

AudioSystem::AudioSystem() : backend(std::make_unique<SilentAudioBackend>()) {
  AudioMixer::AddDefaultGroups(mixer);
  // Capturing this is sound because the single instance is never deleted.
  mixer.SetVolumeChangedListener([this](const AudioMixerGroup& group) { OnGroupVolumeChanged(group); });
}

bool AudioSystem::OpenDevice() {
  // A second SDL_mixer backend would share, then close and unload, the first one's device.
  if (dynamic_cast<SdlAudioBackend*>(backend.get())) return true;
  auto sdl = std::make_unique<SdlAudioBackend>();
  // On failure the new backend is dropped here and the current one has not been touched.
  if (!sdl->IsOpen()) return false;
  SetBackend(std::move(sdl));
  return true;
}

std::unique_ptr<AudioBackend> AudioSystem::SetBackend(std::unique_ptr<AudioBackend> replacement) {
  if (!replacement) return nullptr;
  // Must come before the swap: Stop goes to the current backend, and voice ids mean something only
  // to the backend that issued them. Both backends count from 1, so a leftover id could match a
  // different voice on the new one.
  for (AudioSource* source : sources) source->Stop();
  std::swap(backend, replacement);
  return replacement;
}

SilentAudioBackend* AudioSystem::GetSilentBackend() { return dynamic_cast<SilentAudioBackend*>(backend.get()); }

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::filesystem::path& file, const std::string& name) {
  // A clip belongs to the backend that loaded it. One loaded on the silent backend carries no
  // samples, so the SDL backend will not play it; open the device before loading.
  return backend->LoadClip(file, name);
}

void AudioSystem::Register(AudioSource* source) { sources.push_back(source); }

void AudioSystem::Unregister(AudioSource* source) { std::erase(sources, source); }

void AudioSystem::OnGroupVolumeChanged(const AudioMixerGroup& group) {
  for (AudioSource* source : sources) {
    // Groups are compared by address, so two groups with the same name stay apart.
    if (source->GetOutputAudioMixerGroup() == &group) source->ApplyGains();
  }
}

}  // namespace wf
