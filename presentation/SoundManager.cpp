/*
 * Plays one-shot effects, one looping effect and the music through three audio sources that Awake
 * creates, so Awake must run before the rest. Clips arrive in loader callbacks, which hold weak
 * references to the manager. The music methods branch on whether the music source has a clip: a
 * change of track fades out, clears the clip, then calls PlayBGM again to load the next one.
 */
#include "presentation/SoundManager.h"

#include <memory>

#include "core/PPKey.h"
#include "platform/assets/AssetLoader.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/storage/Prefs.h"

void SoundManager::Awake() {
  if (Instance == nullptr) Instance = this;
  // Set before the sources are made, because AddSource looks up their groups in it.
  mixer = &wf::AudioSystem::Instance().GetMixer();
  activeEffectLoop = AddSource(mixerEffect, true);
  activeEffect = AddSource(mixerEffect, false);
  activeBGM = AddSource(mixerBgm, true);
}

void SoundManager::Start() {
  mixer->SetFloat("MusicVolume", wf::Prefs::GetFloat(PPKey::musicVolume, kDefaultVolume));
  mixer->SetFloat("SoundFXVolume", wf::Prefs::GetFloat(PPKey::SFXVolume, kDefaultVolume));
}

void SoundManager::OnDestroy() {
  // An extra manager must not clear the pointer to the one that registered first.
  if (Instance == this) Instance = nullptr;
}

wf::AudioSource* SoundManager::AddSource(const std::string& groupName, bool loop) {
  auto* source = GetGameObject()->AddComponent<wf::AudioSource>();
  source->SetLoop(loop);
  source->SetOutputAudioMixerGroup(mixer->FindGroup(groupName));
  return source;
}

void SoundManager::PlayEffect(std::string_view effect, float volume) {
  wf::ObjectRef<SoundManager> self = this;
  wf::AssetLoader::Instance().LoadAudioClip(effect, [self, volume](const std::shared_ptr<wf::AudioClip>& clip) {
    if (SoundManager* manager = self.Get()) manager->activeEffect->PlayOneShot(clip, volume);
  });
}

void SoundManager::PlayEffectLoop(std::string_view soundName, float volume) {
  activeEffectLoop->SetVolume(volume);
  wf::ObjectRef<SoundManager> self = this;
  wf::AssetLoader::Instance().LoadAudioClip(soundName, [self](const std::shared_ptr<wf::AudioClip>& clip) {
    SoundManager* manager = self.Get();
    if (manager == nullptr) return;
    manager->activeEffectLoop->SetClip(clip);
    manager->activeEffectLoop->Play();
  });
}

void SoundManager::StopEffectLoop() { activeEffectLoop->Stop(); }

void SoundManager::PlayBGM(std::string_view music, float volume) {
  wf::ObjectRef<SoundManager> self = this;
  if (const std::shared_ptr<wf::AudioClip>& current = activeBGM->GetClip()) {
    // Asking for the track already set changes nothing, not even its volume.
    if (current->GetName() == wf::AudioClip::NameFromPath(music)) return;
    // The new track always starts at full volume: the fade has just left the source at 0.
    FadeMusic(0.0f, kSwitchFadeSeconds).OnComplete([self, key = std::string(music)] {
      SoundManager* manager = self.Get();
      if (manager == nullptr) return;
      manager->activeBGM->Stop();
      // Clearing the clip sends the nested PlayBGM down the loading path; with the old clip still
      // set it would start another fade.
      manager->activeBGM->SetClip(nullptr);
      // The key is an owned copy, since the caller's characters may be gone by the time the fade
      // ends.
      manager->PlayBGM(key, 1.0f);
    });
    return;
  }
  activeBGM->SetVolume(volume);
  wf::AssetLoader::Instance().LoadAudioClip(music, [self](const std::shared_ptr<wf::AudioClip>& clip) {
    SoundManager* manager = self.Get();
    if (manager == nullptr) return;
    manager->activeBGM->SetClip(clip);
    manager->activeBGM->Play();
  });
}

void SoundManager::PauseBGM() {
  if (!activeBGM->GetClip()) return;
  FadeMusic(0.0f, kPauseFadeSeconds);
  activeBGM->Pause();
}

void SoundManager::ResumeBGM() {
  if (!activeBGM->GetClip()) return;
  // Starts playing before the fade, so that the rise in volume can be heard.
  activeBGM->Play();
  FadeMusic(1.0f, kPauseFadeSeconds);
}

void SoundManager::StopBGM() {
  // Remembered to tell, when the fade ends, whether another track has been set meanwhile; that one
  // must keep playing.
  const std::shared_ptr<wf::AudioClip> faded = activeBGM->GetClip();
  if (!faded) return;
  wf::ObjectRef<SoundManager> self = this;
  FadeMusic(0.0f, kPauseFadeSeconds).OnComplete([self, faded] {
    SoundManager* manager = self.Get();
    if (manager == nullptr || manager->activeBGM->GetClip() != faded) return;
    manager->activeBGM->Stop();
    manager->activeBGM->SetClip(nullptr);
  });
}

// The linear ease changes the volume at an even rate, so a fade from 1 to 0 passes 0.5 at half
// time. The tween is returned for the caller to hang its OnComplete on.
wf::Tween SoundManager::FadeMusic(float endVolume, float seconds) {
  wf::AudioSource* source = activeBGM;
  wf::Tween fade = wf::Tween::To(
      source, [source] { return source->GetVolume(); }, [source](float volume) { source->SetVolume(volume); },
      endVolume, seconds);
  fade.SetEase(wf::Ease::Linear).SetUpdate(true);
  return fade;
}
