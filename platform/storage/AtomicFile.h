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
  // The steps of a write, in order. A process stopped after any of them leaves the target with
  // its old content or its new content, whole; only a temporary file may be left over.
  enum class Step { TemporaryWritten, TemporarySynced, Renamed, FolderSynced };

  // Creates missing parent folders. On failure the target is untouched, no temporary file is
  // left behind, the reason is logged and false is returned. When the new content is in place
  // but its folder could not be synced (so a power cut might still bring back the old file),
  // that is logged and false is returned too.
  static bool Write(const std::filesystem::path& path, std::string_view bytes);

  // Removes the temporary files that writes of `path` left behind in processes no longer
  // running (a crash or a kill mid-write); a live writer's file is left alone. Returns how many
  // were removed. Called when a player file is first read.
  static int RemoveStaleTemporaries(const std::filesystem::path& path);

  // Called after each step of every write; fault-injection tests stop the process there.
  // Null (the default) for none.
  static void SetStepObserver(void (*observer)(Step));

  // Reads the whole file into out; false when it does not exist or cannot be read.
  static bool Read(const std::filesystem::path& path, std::string& out);

  // Moves an unreadable player file out of the way as path + ".bad" (or ".bad.1", ".bad.2"...
  // when an earlier one is still there) so its content is kept for inspection; logs the new name.
  static bool SetAside(const std::filesystem::path& path);
};

}  // namespace wf
