#pragma once
// Sound through SDL_mixer. Every voice, music included, is a decoded chunk on a mixer channel,
// so a looped track fades by its channel volume like any effect. SDL_mixer has no groups:
// a voice's group gain is folded into its channel's Mix_Volume, and the audio system resets
// that volume on every voice of a group when the group changes.
//
// Opening falls back to SDL's "dummy" driver when the default one fails (machines without a
// sound card); when even that fails the backend stays closed, loads clips it cannot play and
// plays nothing. Nothing here ever stops the game.
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace wf {

class SdlAudioBackend : public AudioBackend {
 public:
  SdlAudioBackend();
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  bool IsOpen() const { return open; }
  // Whether this SDL_mixer build decodes MP3 files.
  bool HasMp3() const { return mp3; }

  std::string GetName() const override;
  std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, const std::string& name) override;
  AudioVoiceId Play(const AudioVoiceDesc& desc) override;
  void SetGain(AudioVoiceId voice, float gain) override;
  void Pause(AudioVoiceId voice) override;
  void Resume(AudioVoiceId voice) override;
  void Stop(AudioVoiceId voice) override;
  bool IsActive(AudioVoiceId voice) override;
  bool IsPaused(AudioVoiceId voice) override;

 private:
  struct Voice {
    int channel = -1;
    bool paused = false;
  };

  bool TryOpen();
  int TakeFreeChannel();
  Voice* FindLive(AudioVoiceId voice);
  void Forget(AudioVoiceId voice);

  bool open = false;
  bool subsystemStarted = false;
  bool mp3 = false;
  int frequency = 0;
  int outputChannels = 0;
  int bytesPerSample = 2;
  std::unordered_map<AudioVoiceId, Voice> voices;
  // The voice on each mixer channel, 0 when none of ours.
  std::vector<AudioVoiceId> channelVoices;
  AudioVoiceId nextId = 1;
};

}  // namespace wf
