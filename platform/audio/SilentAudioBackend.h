#pragma once
// A backend that plays nothing and writes down what would have played, for headless runs and
// tests. It accepts the files the real backend accepts (WAV, OGG, MP3, recognised from their
// bytes). Its clock is the engine's unscaled time (Time::RealtimeSinceStart, the sum of the fixed
// steps when headless), so a clip of known length ends on time and pauses hold it.
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace wf {

class SilentAudioBackend : public AudioBackend {
 public:
  struct Record {
    std::string clipName;
    const void* source = nullptr;
    std::string sourceName;
    std::string groupName;
    float volume = 1.0f;
    float gain = 1.0f;
    bool loop = false;
    bool oneShot = false;
    // Unscaled engine time when the voice started, in seconds.
    double time = 0.0;
  };

  struct Voice {
    AudioVoiceId id = 0;
    // desc.gain is the current gain.
    AudioVoiceDesc desc;
    bool paused = false;
    // Seconds played before the last pause, and when it last started or resumed.
    double playedBeforePause = 0.0;
    double resumedAt = 0.0;
  };

  std::string GetName() const override { return "silent"; }
  std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, const std::string& name) override;
  AudioVoiceId Play(const AudioVoiceDesc& desc) override;
  void SetGain(AudioVoiceId voice, float gain) override;
  void Pause(AudioVoiceId voice) override;
  void Resume(AudioVoiceId voice) override;
  void Stop(AudioVoiceId voice) override;
  bool IsActive(AudioVoiceId voice) override;
  bool IsPaused(AudioVoiceId voice) override;

  // Every voice started, oldest first.
  const std::vector<Record>& GetRecords() const { return records; }
  void ClearRecords() { records.clear(); }
  // Voices still playing or paused, in the order they started.
  const std::vector<Voice>& GetVoices();
  // Nullptr once the voice has ended or was stopped.
  const Voice* FindVoice(AudioVoiceId voice);

 private:
  Voice* Find(AudioVoiceId voice);
  // Drops the voices whose clip has played to its end.
  void RemoveFinished();

  std::vector<Record> records;
  std::vector<Voice> voices;
  AudioVoiceId nextId = 1;
};

}  // namespace wf
