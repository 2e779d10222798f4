/*
 * Holds a clip's metadata and derives clip names from asset paths.
 */
#include "platform/audio/AudioClip.h"

#include <utility>

namespace wf {

AudioClip::AudioClip(std::string name, float length, int frequency, int channels, std::shared_ptr<void> backendData)
    : name(std::move(name)), length(length), frequency(frequency), channels(channels), backendData(std::move(backendData)) {}

std::string AudioClip::NameFromPath(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  // The folder goes first, so a dot in a folder name cannot be taken for the extension:
  // "v1.2/Click" gives "Click".
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  const std::size_t dot = path.rfind('.');
  // A leading dot is kept as part of the name.
  if (dot != std::string_view::npos && dot > 0) path = path.substr(0, dot);
  return std::string(path);
}

}  // namespace wf
