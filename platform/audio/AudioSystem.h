#pragma once
// The sound output of the game: one backend, the scene's mixer and the live audio sources.
// It starts on the silent backend, so headless runs and tests never touch a device; the game
// calls OpenDevice at start-up. Main thread only.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioMixer.h"

namespace wf {

class AudioClip;
class AudioSource;
class SilentAudioBackend;

class AudioSystem {
 public:
  // Lives until the process ends, so sources destroyed late in shutdown can still unregister.
  static AudioSystem& Instance();

  // Switches to SDL_mixer (falling back to the dummy driver). When no device at all can be
  // opened the silent backend stays in place; returns whether SDL_mixer is now in use.
  bool OpenDevice();
  // Replaces the backend and hands back the old one, on which every source's voices have been
  // stopped. A null replacement changes nothing and returns null.
  std::unique_ptr<AudioBackend> SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& GetBackend() { return *backend; }
  // The backend when it is the silent one (tests read what played from it), else nullptr.
  SilentAudioBackend* GetSilentBackend();

  // The mixer with the groups "Music" and "SoundFX" and their exposed parameters.
  AudioMixer& GetMixer() { return mixer; }

  // Loads through the current backend; nullptr (logged) when the file cannot be used.
  std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, const std::string& name);

 private:
  friend class AudioSource;

  AudioSystem();
  void Register(AudioSource* source);
  void Unregister(AudioSource* source);
  void OnGroupVolumeChanged(const AudioMixerGroup& group);

  std::unique_ptr<AudioBackend> backend;
  AudioMixer mixer;
  std::vector<AudioSource*> sources;
};

}  // namespace wf
