/*
 * Simulates playback by the clock instead of making sound. Play adds a lasting record and a live
 * voice; the record keeps the values at the start, while SetGain, Pause and Resume change only the
 * voice. No timer runs: voices that have reached their end are removed when someone next looks,
 * through Find or GetVoices.
 */
#include "platform/audio/SilentAudioBackend.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioFileInfo.h"
#include "platform/loop/Time.h"
#include "platform/services/Log.h"

namespace wf {

std::shared_ptr<AudioClip> SilentAudioBackend::LoadClip(const std::filesystem::path& file, const std::string& name) {
  std::string bytes;
  const std::optional<AudioFileInfo> info = AudioFileInfo::ReadFile(file, bytes);
  if (!info) return nullptr;
  return std::make_shared<AudioClip>(name, info->length, info->frequency, info->channels);
}

AudioVoiceId SilentAudioBackend::Play(const AudioVoiceDesc& desc) {
  if (!desc.clip) return 0;
  // Read once, so that the record and the voice carry the same start time.
  const double now = Time::RealtimeSinceStart();
  const AudioVoiceId id = nextId++;
  records.push_back(Record{desc.clip->GetName(), desc.source, desc.sourceName, desc.groupName, desc.volume, desc.gain,
                           desc.loop, desc.oneShot, now});
  voices.push_back(Voice{id, desc, false, 0.0, now});
  return id;
}

void SilentAudioBackend::RemoveFinished() {
  const double now = Time::RealtimeSinceStart();
  std::erase_if(voices, [now](const Voice& v) {
    const float length = v.desc.clip->GetLength();
    // Loops do not end, and a clip of unknown length (0, as for MP3) counts as playing until it is
    // stopped.
    if (v.desc.loop || length <= 0.0f) return false;
    // A 3-second clip started at 10 and paused at 12 has 2 seconds saved. Resumed at 20, it
    // reaches 2 + 1 = 3 at time 21 and is removed. While paused only the saved part counts, so it
    // cannot end.
    const double played = v.playedBeforePause + (v.paused ? 0.0 : now - v.resumedAt);
    return played >= length;
  });
}

SilentAudioBackend::Voice* SilentAudioBackend::Find(AudioVoiceId voice) {
  // Sweeping first means a voice past its end is not found. The pointer returned is into the
  // vector, so it lasts only until voices are added or removed.
  RemoveFinished();
  auto it = std::find_if(voices.begin(), voices.end(), [voice](const Voice& v) { return v.id == voice; });
  return it == voices.end() ? nullptr : &*it;
}

const std::vector<SilentAudioBackend::Voice>& SilentAudioBackend::GetVoices() {
  RemoveFinished();
  return voices;
}

const SilentAudioBackend::Voice* SilentAudioBackend::FindVoice(AudioVoiceId voice) { return Find(voice); }

void SilentAudioBackend::SetGain(AudioVoiceId voice, float gain) {
  if (Voice* v = Find(voice)) v->desc.gain = gain;
}

void SilentAudioBackend::Pause(AudioVoiceId voice) {
  Voice* v = Find(voice);
  // A second Pause must not get through, or the time spent paused would be added as played.
  if (!v || v->paused) return;
  v->playedBeforePause += Time::RealtimeSinceStart() - v->resumedAt;
  v->paused = true;
}

void SilentAudioBackend::Resume(AudioVoiceId voice) {
  Voice* v = Find(voice);
  // Resuming a running voice would move resumedAt forward and lose the time played since then.
  if (!v || !v->paused) return;
  v->resumedAt = Time::RealtimeSinceStart();
  v->paused = false;
}

void SilentAudioBackend::Stop(AudioVoiceId voice) {
  // Erases by id without a sweep; an unknown or ended id does nothing, and the other voices keep
  // their starting order.
  std::erase_if(voices, [voice](const Voice& v) { return v.id == voice; });
}

bool SilentAudioBackend::IsActive(AudioVoiceId voice) { return Find(voice) != nullptr; }

bool SilentAudioBackend::IsPaused(AudioVoiceId voice) {
  const Voice* v = Find(voice);
  return v && v->paused;
}

}  // namespace wf
