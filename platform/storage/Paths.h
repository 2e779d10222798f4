#pragma once
// Where the game keeps its files. The data folder holds everything written for the player
// (prefs.json, SaveData/, the log, an optional settings.json); the assets folder holds shipped data.
#include <filesystem>

namespace wf {

class Paths {
 public:
  // $XDG_DATA_HOME/wrenfold when that variable is set to an absolute path, otherwise
  // ~/.local/share/wrenfold; replaced by SetDataFolder (the --data-dir option, tests).
  // Resolving does not create the folder; EnsureFolder or AtomicFile::Write do.
  // Setting an empty path returns to the default, for either folder.
  static std::filesystem::path DataFolder();
  static void SetDataFolder(const std::filesystem::path& folder);

  // "assets" under the working directory unless set.
  static std::filesystem::path AssetsFolder();
  static void SetAssetsFolder(const std::filesystem::path& folder);

  // The preferences file: prefs.json in the data folder.
  static std::filesystem::path PrefsFile();

  // Creates the folder and its parents when missing; false (logged) when it cannot.
  static bool EnsureFolder(const std::filesystem::path& folder);
};

}  // namespace wf
