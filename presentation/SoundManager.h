#pragma once
// Music and sound effects by asset key, through three audio sources on the manager's own object:
// looped effects and one-shot effects routed to the mixer group "SoundFX", looped music routed
// to "Music". Before its first frame it writes the stored volumes ("gameMusic", "gameSoundFX",
// 0.5 each when none is stored) unchanged into the mixer parameters "MusicVolume" and
// "SoundFXVolume", as the settings screen does.
//
// Clips load through the asset loader and play when their load answers, on a later frame:
// two PlayEffect calls play in the order their loads complete. A clip that cannot be loaded
// plays nothing. Music fades are linear tweens of the music source's volume on unscaled time,
// so they run the same while the game is slowed or paused; a later fade does not cancel an
// earlier one that still runs.
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace wf {
class AudioMixer;
class AudioSource;
}  // namespace wf

class SoundManager : public wf::Component {
 public:
  static constexpr float kSwitchFadeSeconds = 0.5f;
  static constexpr float kPauseFadeSeconds = 1.0f;
  static constexpr float kDefaultVolume = 0.5f;

  // The first sound manager created; the one everybody uses.
  static inline SoundManager* Instance = nullptr;

  // Owned by the manager's object, made at creation.
  wf::AudioSource* activeEffectLoop = nullptr;
  wf::AudioSource* activeEffect = nullptr;
  wf::AudioSource* activeBGM = nullptr;
  wf::AudioMixer* mixer = nullptr;
  std::string mixerEffect = "SoundFX";
  std::string mixerBgm = "Music";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Plays the clip once on the one-shot source at this volume, over earlier one-shots.
  void PlayEffect(std::string_view effect, float volume = 1.0f);
  // Sets the looped source's volume at once, then loops the clip once it has loaded.
  void PlayEffectLoop(std::string_view soundName, float volume = 1.0f);
  void StopEffectLoop();
  // The track already set (same clip name as the key's file name, even while paused) goes on
  // untouched. Another track fades out over 0.5 s, then the new one loads and starts at volume
  // 1, whatever volume was asked. With no track set, the volume is set at once and the clip
  // plays as soon as it has loaded.
  void PlayBGM(std::string_view music, float volume = 1.0f);
  // With a track set: pauses the music at once and fades its volume to 0 over 1 s.
  void PauseBGM();
  // With a track set: plays the music at once and fades its volume up to 1 over 1 s from where
  // it stands.
  void ResumeBGM();
  // With a track set: fades the volume to 0 over 1 s, then stops the music and clears the
  // track, unless another track has been set meanwhile. The music source stays, so a later
  // PlayBGM starts music again as at start-up.
  void StopBGM();

 private:
  wf::AudioSource* AddSource(const std::string& groupName, bool loop);
  // A linear fade of the music source's volume on unscaled time, targeted at that source.
  wf::Tween FadeMusic(float endVolume, float seconds);
};
