#pragma once
// A loaded sound. Clips are shared (std::shared_ptr) between the asset cache and the sources
// that play them; the decoded samples belong to the backend that loaded the clip and are opaque
// to everyone else.
#include <memory>
#include <string>
#include <string_view>

namespace wf {

class AudioClip {
 public:
  AudioClip(std::string name, float length, int frequency, int channels, std::shared_ptr<void> backendData = {});

  // The clip's own name: its asset's file name without folder and extension ("BGM_0").
  const std::string& GetName() const { return name; }
  // Seconds; 0 when unknown (the clip then plays until stopped on the silent backend).
  float GetLength() const { return length; }
  int GetFrequency() const { return frequency; }
  int GetChannels() const { return channels; }
  const std::shared_ptr<void>& GetBackendData() const { return backendData; }

  // "Sound/BGM_0.mp3" -> "BGM_0".
  static std::string NameFromPath(std::string_view path);

 private:
  std::string name;
  float length;
  int frequency;
  int channels;
  std::shared_ptr<void> backendData;
};

}  // namespace wf
