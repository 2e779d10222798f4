#pragma once
// Plays clips on its object. One main voice (Play: the source's clip, looping when loop is set)
// and any number of overlapping one-shots (PlayOneShot). The output gain of a voice is
// volume x one-shot scale x the gain of the source's mixer group; changing the volume or the
// group's parameter changes every playing voice at once, which is how music fades.
//
// A source on an object that is not active, or a disabled source, plays nothing (a warning is
// logged); disabling or deactivating it stops what it plays. A missing clip is logged and ignored.
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/scene/Component.h"

namespace wf {

class AudioClip;
class AudioMixerGroup;

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  void OnDisable() override;

  const std::shared_ptr<AudioClip>& GetClip() const { return clip; }
  // Setting a different clip stops the main voice; one-shots play on.
  void SetClip(std::shared_ptr<AudioClip> value);
  float GetVolume() const { return volume; }
  // Clamped to [0, 1]; a value that is not a number is ignored.
  void SetVolume(float value);
  bool GetLoop() const { return loop; }
  // Applies from the next Play.
  void SetLoop(bool value) { loop = value; }
  // Nullptr plays at the source's own volume, outside any group.
  AudioMixerGroup* GetOutputAudioMixerGroup() const { return group; }
  void SetOutputAudioMixerGroup(AudioMixerGroup* value);

  // Starts the clip from its beginning on the main voice (restarting it when it plays). When the
  // main voice is paused it resumes instead, with the paused one-shots.
  void Play();
  // Plays the clip once, over whatever already plays; loop does not apply.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale = 1.0f);
  // Ends the main voice and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // Some voice is playing and not paused.
  bool IsPlaying();
  // Some voice is paused.
  bool IsPaused();

 private:
  friend class AudioSystem;

  struct OneShot {
    AudioVoiceId voice;
    float volumeScale;
  };

  bool CanPlay(const char* what) const;
  float GainFor(float volumeScale) const;
  AudioVoiceId Start(const std::shared_ptr<AudioClip>& playClip, float volumeScale, bool looped, bool oneShot);
  // Forgets one-shots that have ended.
  void Prune();
  void ApplyGains();

  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;
  bool loop = false;
  AudioMixerGroup* group = nullptr;
  AudioVoiceId mainVoice = 0;
  std::vector<OneShot> oneShots;
};

}  // namespace wf
