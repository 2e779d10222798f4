#pragma once
// What the audio sources need from a sound output. A voice is one playing instance of a clip;
// a source may hold several (its main voice and overlapping one-shots). Voice ids are never
// reused, so a stale id is simply inactive. Every call is on the main thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace wf {

class AudioClip;

using AudioVoiceId = std::uint64_t;

struct AudioVoiceDesc {
  std::shared_ptr<const AudioClip> clip;
  // The AudioSource that asked, as an identity only; and its object's name, for the record.
  const void* source = nullptr;
  std::string sourceName;
  std::string groupName;
  // Source volume times the one-shot scale, before the group.
  float volume = 1.0f;
  // What reaches the output: volume times the group's gain.
  float gain = 1.0f;
  bool loop = false;
  bool oneShot = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual std::string GetName() const = 0;
  // Nullptr (logged) when the file is missing or not a sound this backend can play.
  virtual std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, const std::string& name) = 0;
  // 0 when nothing could be played; the failure is logged.
  virtual AudioVoiceId Play(const AudioVoiceDesc& desc) = 0;
  virtual void SetGain(AudioVoiceId voice, float gain) = 0;
  virtual void Pause(AudioVoiceId voice) = 0;
  virtual void Resume(AudioVoiceId voice) = 0;
  virtual void Stop(AudioVoiceId voice) = 0;
  // Playing or paused; false once the voice ended or was stopped.
  virtual bool IsActive(AudioVoiceId voice) = 0;
  virtual bool IsPaused(AudioVoiceId voice) = 0;
};

}  // namespace wf
