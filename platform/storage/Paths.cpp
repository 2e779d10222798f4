/*
 * Resolves the data and assets folders on first use and remembers them for the whole process.
 * Later changes to the environment variables therefore have no effect until a setter clears the
 * remembered data folder.
 */
#include "platform/storage/Paths.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include "platform/services/Log.h"

namespace wf {
namespace {

// An empty optional means not resolved yet; the next getter fills in the default.
struct PathState {
  std::optional<std::filesystem::path> dataFolder;
  std::optional<std::filesystem::path> assetsFolder;
};

PathState& State() {
  static PathState state;
  return state;
}

std::filesystem::path DefaultDataFolder() {
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / "wrenfold";
  }
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "wrenfold";
  // Last resort when neither variable helps. The working directory is captured here, so a later
  // change of directory does not move the data, whereas the default assets path stays relative and
  // follows it.
  return std::filesystem::current_path() / "wrenfold-data";
}

}  // namespace

std::filesystem::path Paths::DataFolder() {
  PathState& s = State();
  if (!s.dataFolder) s.dataFolder = DefaultDataFolder();
  return *s.dataFolder;
}

void Paths::SetDataFolder(const std::filesystem::path& folder) {
  if (folder.empty()) {
    State().dataFolder.reset();
  } else {
    State().dataFolder = folder;
  }
}

std::filesystem::path Paths::AssetsFolder() {
  PathState& s = State();
  if (!s.assetsFolder) s.assetsFolder = std::filesystem::path("assets");
  return *s.assetsFolder;
}

void Paths::SetAssetsFolder(const std::filesystem::path& folder) {
  if (folder.empty()) {
    State().assetsFolder.reset();
  } else {
    State().assetsFolder = folder;
  }
}

std::filesystem::path Paths::PrefsFile() { return DataFolder() / "prefs.json"; }

bool Paths::EnsureFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, meaning the working directory, so there is nothing
  // to create.
  if (folder.empty()) return true;
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return true;
  std::filesystem::create_directories(folder, ec);
  // A second code keeps this check from overwriting the creation error that is logged.
  std::error_code check;
  if (ec || !std::filesystem::is_directory(folder, check)) {
    Log::Error("Cannot create folder " + folder.string() + ": " + ec.message());
    return false;
  }
  return true;
}

}  // namespace wf
