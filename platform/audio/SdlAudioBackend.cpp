/*
 * Plays decoded clips on SDL_mixer channels and maps voice ids to them. Two tables must agree:
 * voices leads from id to channel, channelVoices from channel to id. SDL_mixer ends sounds without
 * telling this class, so finished voices are noticed late, either when FindLive is asked for one
 * or when TakeFreeChannel reuses its channel. Ids count up from 1 and are not reused, which lets
 * callers hold an old id after its sound has ended.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioFileInfo.h"
#include "platform/services/Log.h"

namespace wf {
namespace {

constexpr int kFirstChannelCount = 32;
constexpr int kMaxChannelCount = 256;

int ToMixVolume(float gain) {
  // Gains above 1 are cut, as a channel cannot amplify: 0.5 gives 64 of 128, and a group at 20 dB
  // (gain 10) gives 128.
  return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioBackend::SdlAudioBackend() {
  const int decoders = Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (!TryOpen()) {
    Log::Warning(std::string("No sound device (") + SDL_GetError() + "); using the dummy audio driver");
    // The environment's SDL_AUDIODRIVER outranks a hint of normal priority.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!TryOpen()) {
      Log::Error(std::string("Audio cannot be opened, the game runs without sound: ") + SDL_GetError());
      // The backend stays closed from here on: open is still false, so Play returns 0 and LoadClip
      // gives clips without samples.
      return;
    }
  }
  open = true;
  Uint16 format = 0;
  // Reads back the output format in effect, which LoadClip needs to turn decoded bytes into
  // seconds.
  Mix_QuerySpec(&frequency, &format, &outputChannels);
  bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
  Mix_AllocateChannels(kFirstChannelCount);
  channelVoices.assign(kFirstChannelCount, 0);
  // Either answer is enough: the decoder was loaded by Mix_Init, or SDL_mixer lists MP3 among its
  // chunk decoders.
  mp3 = (decoders & MIX_INIT_MP3) != 0 || Mix_HasChunkDecoder("MP3") == SDL_TRUE;
  Log::Info(std::string("Audio opened on driver ") + SDL_GetCurrentAudioDriver() + (mp3 ? " (MP3 decoding available)" : " (no MP3 decoder)"));
}

SdlAudioBackend::~SdlAudioBackend() {
  if (open) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
  }
  // Outside the open check because Mix_Init ran in the constructor even when no device opened.
  Mix_Quit();
  if (subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::TryOpen() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // Undoes the start above, so that the second attempt can start audio again and pick up the
    // dummy driver. Since subsystemStarted is set only on success, the destructor quits the
    // subsystem once.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  subsystemStarted = true;
  return true;
}

std::string SdlAudioBackend::GetName() const {
  if (!open) return "sdl_mixer (closed)";
  const char* driver = SDL_GetCurrentAudioDriver();
  return std::string("sdl_mixer (") + (driver ? driver : "?") + ")";
}

std::shared_ptr<AudioClip> SdlAudioBackend::LoadClip(const std::filesystem::path& file, const std::string& name) {
  std::string bytes;
  const std::optional<AudioFileInfo> info = AudioFileInfo::ReadFile(file, bytes);
  if (!info) return nullptr;
  // With no device the length comes from the file's header, and the clip carries no samples.
  if (!open) return std::make_shared<AudioClip>(name, info->length, info->frequency, info->channels);
  if (info->format == AudioFormat::Mp3 && !mp3) {
    Log::Warning("This SDL_mixer cannot decode MP3: " + file.string());
    return nullptr;
  }
  // The final 1 makes SDL_mixer free the stream. The bytes need to last only for this call,
  // because the chunk holds its own decoded samples.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!chunk) {
    Log::Warning("Cannot decode sound " + file.string() + ": " + Mix_GetError());
    return nullptr;
  }
  // The chunk has been converted to the output format, so the file's own rate does not count here.
  // At 44100 Hz, 2 channels and 2 bytes a sample, a second is 176400 bytes, and 352800 bytes last
  // 2 seconds.
  const double bytesPerSecond = static_cast<double>(frequency) * outputChannels * bytesPerSample;
  const float length = bytesPerSecond > 0 ? static_cast<float>(chunk->alen / bytesPerSecond) : 0.0f;
  // The clip's data frees the chunk when its last owner goes. A voice here keeps only a channel
  // number and does not hold the clip.
  std::shared_ptr<void> data(chunk, [](void* p) { Mix_FreeChunk(static_cast<Mix_Chunk*>(p)); });
  return std::make_shared<AudioClip>(name, length, frequency, outputChannels, std::move(data));
}

int SdlAudioBackend::TakeFreeChannel() {
  // A paused channel still counts as playing, so paused voices keep their channels.
  for (int c = 0; c < static_cast<int>(channelVoices.size()); ++c) {
    if (Mix_Playing(c)) continue;
    // The channel's last voice ended unnoticed. Its entry must go before the channel is reused, or
    // its old id would seem alive again and control the new sound.
    if (channelVoices[c] != 0) voices.erase(channelVoices[c]);
    channelVoices[c] = 0;
    return c;
  }
  const int used = static_cast<int>(channelVoices.size());
  if (used >= kMaxChannelCount) return -1;
  // Doubles from 32 through 64 and 128 to 256. The old count is also the index of the first new
  // channel, so growing from 32 returns channel 32.
  const int grown = std::min(used * 2, kMaxChannelCount);
  Mix_AllocateChannels(grown);
  channelVoices.resize(grown, 0);
  return used;
}

AudioVoiceId SdlAudioBackend::Play(const AudioVoiceDesc& desc) {
  if (!open || !desc.clip) return 0;
  auto* chunk = static_cast<Mix_Chunk*>(desc.clip->GetBackendData().get());
  if (!chunk) {
    Log::Debug("Clip " + desc.clip->GetName() + " has no samples for this device");
    return 0;
  }
  const int channel = TakeFreeChannel();
  if (channel < 0) {
    Log::Warning("Every sound channel is busy; " + desc.clip->GetName() + " is not played");
    return 0;
  }
  // The volume goes on before the channel starts, so the first samples already have it.
  Mix_Volume(channel, ToMixVolume(desc.gain));
  // The loop argument counts repeats: -1 repeats without end, 0 plays once. On failure nothing
  // needs undoing, since TakeFreeChannel left the channel without a voice.
  if (Mix_PlayChannel(channel, chunk, desc.loop ? -1 : 0) < 0) {
    Log::Warning("Cannot play " + desc.clip->GetName() + ": " + Mix_GetError());
    return 0;
  }
  const AudioVoiceId id = nextId++;
  voices[id] = Voice{channel, false};
  channelVoices[channel] = id;
  return id;
}

// The returned pointer points into the voices map and is valid only until that voice is forgotten.
SdlAudioBackend::Voice* SdlAudioBackend::FindLive(AudioVoiceId voice) {
  auto it = voices.find(voice);
  if (it == voices.end()) return nullptr;
  if (!Mix_Playing(it->second.channel)) {
    Forget(voice);
    return nullptr;
  }
  return &it->second;
}

void SdlAudioBackend::Forget(AudioVoiceId voice) {
  auto it = voices.find(voice);
  if (it == voices.end()) return;
  channelVoices[it->second.channel] = 0;
  voices.erase(it);
}

void SdlAudioBackend::SetGain(AudioVoiceId voice, float gain) {
  if (Voice* v = FindLive(voice)) Mix_Volume(v->channel, ToMixVolume(gain));
}

void SdlAudioBackend::Pause(AudioVoiceId voice) {
  if (Voice* v = FindLive(voice)) {
    Mix_Pause(v->channel);
    v->paused = true;
  }
}

void SdlAudioBackend::Resume(AudioVoiceId voice) {
  if (Voice* v = FindLive(voice)) {
    Mix_Resume(v->channel);
    v->paused = false;
  }
}

void SdlAudioBackend::Stop(AudioVoiceId voice) {
  if (Voice* v = FindLive(voice)) {
    // Halted first, because Forget erases the entry that v points to.
    Mix_HaltChannel(v->channel);
    Forget(voice);
  }
}

bool SdlAudioBackend::IsActive(AudioVoiceId voice) { return FindLive(voice) != nullptr; }

bool SdlAudioBackend::IsPaused(AudioVoiceId voice) {
  const Voice* v = FindLive(voice);
  return v && v->paused;
}

}  // namespace wf
