#pragma once
// Whole-file reads and crash-safe writes for player data. A write goes to a temporary file in
// the target's folder, is flushed to disk, and then renamed over the target, so a reader sees
// either the old content or the new one, never a truncated mix.
#include <filesystem>
#include <string>
#include <string_view>

namespace wf {

class AtomicFile {
 public:
  // Creates missing parent folders. On failure the target is untouched, no temporary file is
  // left behind, the reason is logged and false is returned.
  static bool Write(const std::filesystem::path& path, std::string_view bytes);

  // Reads the whole file into out; false when it does not exist or cannot be read.
  static bool Read(const std::filesystem::path& path, std::string& out);

  // Moves an unreadable player file out of the way as path + ".bad" (or ".bad.1", ".bad.2"...
  // when an earlier one is still there) so its content is kept for inspection; logs the new name.
  static bool SetAside(const std::filesystem::path& path);
};

}  // namespace wf
