/*
 * Turns play requests into backend voices and keeps their ids, so that later calls can pause, stop
 * or rescale them. Id 0 means no voice. Voices end on their own inside the backend, so Prune drops
 * dead ids before the state is read or a new voice starts. Gains are recomputed from the source
 * volume, the one-shot scale and the mixer group whenever one of these changes.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"

namespace wf {

AudioSource::AudioSource() { AudioSystem::Instance().Register(this); }

AudioSource::~AudioSource() {
  // Stops the voices while their ids are still known; once unregistered, the system no longer
  // reaches this source on a backend or group change.
  Stop();
  AudioSystem::Instance().Unregister(this);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
  // Setting the clip already in place leaves the main voice playing.
  if (value == clip) return;
  if (mainVoice != 0) {
    AudioSystem::Instance().GetBackend().Stop(mainVoice);
    mainVoice = 0;
  }
  clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
  // NaN would pass through the clamp, since each comparison with it is false, and would then spoil
  // every gain.
  if (std::isnan(value)) return;
  volume = std::clamp(value, 0.0f, 1.0f);
  ApplyGains();
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* value) {
  group = value;
  ApplyGains();
}

bool AudioSource::CanPlay(const char* what) const {
  if (IsActiveAndEnabled()) return true;
  const GameObject* object = GetGameObject();
  Log::Warning(std::string("Cannot ") + what + " on an audio source that is not active: " +
               (object ? object->GetName() : std::string("(unattached)")));
  return false;
}

float AudioSource::GainFor(float volumeScale) const {
  // With volume 0.5, scale 0.8 and a group at -20 dB (gain 0.1) the result is 0.04. A group above
  // 0 dB can push it over 1.
  return volume * volumeScale * (group ? group->GetGain() : 1.0f);
}

AudioVoiceId AudioSource::Start(const std::shared_ptr<AudioClip>& playClip, float volumeScale, bool looped,
                                bool oneShot) {
  AudioVoiceDesc desc;
  desc.clip = playClip;
  desc.source = this;
  desc.sourceName = GetGameObject() ? GetGameObject()->GetName() : std::string();
  desc.groupName = group ? group->GetName() : std::string();
  // Volume leaves out the group's share and gain includes it: in a group of gain 0.1, volume 0.5
  // at scale 0.8 gives 0.4 here and 0.04 below.
  desc.volume = volume * volumeScale;
  desc.gain = GainFor(volumeScale);
  desc.loop = looped;
  desc.oneShot = oneShot;
  return AudioSystem::Instance().GetBackend().Play(desc);
}

void AudioSource::Play() {
  if (!CanPlay("play")) return;
  if (!clip) {
    Log::Warning("Audio source " + GetGameObject()->GetName() + " has no clip to play");
    return;
  }
  Prune();
  AudioBackend& backend = AudioSystem::Instance().GetBackend();
  // A paused main voice takes the resume path, so neither a changed loop flag nor the clip's
  // beginning applies to this call.
  if (mainVoice != 0 && backend.IsPaused(mainVoice)) {
    UnPause();
    return;
  }
  // The old voice is stopped before its id is overwritten; otherwise it would play on with nothing
  // left to stop it by.
  if (mainVoice != 0) backend.Stop(mainVoice);
  mainVoice = Start(clip, 1.0f, loop, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale) {
  if (!CanPlay("play a one-shot")) return;
  if (!oneShotClip) {
    Log::Warning("PlayOneShot without a clip on " + GetGameObject()->GetName());
    return;
  }
  // A NaN scale counts as 1 and a negative one as 0. There is no upper limit here, so a scale of 2
  // doubles the gain.
  if (std::isnan(volumeScale)) volumeScale = 1.0f;
  volumeScale = std::max(volumeScale, 0.0f);
  Prune();
  const AudioVoiceId voice = Start(oneShotClip, volumeScale, false, true);
  // The scale is kept with the id so that ApplyGains can rebuild this voice's gain later. A voice
  // that failed to start (0) is not stored.
  if (voice != 0) oneShots.push_back(OneShot{voice, volumeScale});
}

void AudioSource::Stop() {
  AudioBackend& backend = AudioSystem::Instance().GetBackend();
  if (mainVoice != 0) backend.Stop(mainVoice);
  for (const OneShot& shot : oneShots) backend.Stop(shot.voice);
  mainVoice = 0;
  oneShots.clear();
}

void AudioSource::Pause() {
  AudioBackend& backend = AudioSystem::Instance().GetBackend();
  // No Prune is needed first: both backends look the id up and ignore one that has ended.
  if (mainVoice != 0) backend.Pause(mainVoice);
  for (const OneShot& shot : oneShots) backend.Pause(shot.voice);
}

void AudioSource::UnPause() {
  AudioBackend& backend = AudioSystem::Instance().GetBackend();
  if (mainVoice != 0) backend.Resume(mainVoice);
  for (const OneShot& shot : oneShots) backend.Resume(shot.voice);
}

void AudioSource::Prune() {
  AudioBackend& backend = AudioSystem::Instance().GetBackend();
  if (mainVoice != 0 && !backend.IsActive(mainVoice)) mainVoice = 0;
  std::erase_if(oneShots, [&backend](const OneShot& shot) { return !backend.IsActive(shot.voice); });
}

// Can be true together with IsPaused: after Pause, a new one-shot plays while the main voice stays
// paused.
bool AudioSource::IsPlaying() {
  Prune();
  AudioBackend& backend = AudioSystem::Instance().GetBackend();
  if (mainVoice != 0 && !backend.IsPaused(mainVoice)) return true;
  return std::any_of(oneShots.begin(), oneShots.end(),
                     [&backend](const OneShot& shot) { return !backend.IsPaused(shot.voice); });
}

bool AudioSource::IsPaused() {
  Prune();
  AudioBackend& backend = AudioSystem::Instance().GetBackend();
  if (mainVoice != 0 && backend.IsPaused(mainVoice)) return true;
  return std::any_of(oneShots.begin(), oneShots.end(),
                     [&backend](const OneShot& shot) { return backend.IsPaused(shot.voice); });
}

void AudioSource::ApplyGains() {
  Prune();
  AudioBackend& backend = AudioSystem::Instance().GetBackend();
  if (mainVoice != 0) backend.SetGain(mainVoice, GainFor(1.0f));
  // Each one-shot keeps its own scale: when the volume drops to 0.5, a shot of scale 0.4 goes to
  // 0.2 times the group gain.
  for (const OneShot& shot : oneShots) backend.SetGain(shot.voice, GainFor(shot.volumeScale));
}

}  // namespace wf
