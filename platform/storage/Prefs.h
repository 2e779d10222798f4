#pragma once
// The preferences store: typed key-value pairs (string, int, float) kept in one JSON object in
// prefs.json of the data folder, keys in the order they were first set.
//
// Every change is written through at once with AtomicFile (write-through, not dirty + save), so
// nothing set can be lost at exit or on a crash; a change that leaves the value as it was does
// not touch the disk. When a write fails the error is logged, the value stays in memory, and the
// next change or Save() tries again.
//
// A key read as another type than it was stored returns the default. The file is read on first
// use, from Paths::PrefsFile() unless Load chose another one, so start-up calls Load once the
// data folder is settled (after --data-dir). A key whose value is not a string, a 32-bit int or
// a float is dropped with a log line (its reader gets the default) and the rest is kept. A file
// that cannot be read at all (not JSON, not an object) is set aside as prefs.json.bad, logged,
// and the store starts empty; if it cannot even be moved, nothing is written over it this
// session. Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

namespace wf {

class Prefs {
 public:
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);

  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Replaces the store with the content of this file, which later changes are written to.
  // A missing file gives an empty store and is not created until the first change.
  // Returns false when the file existed but had to be set aside.
  static bool Load(const std::filesystem::path& path);

  // Writes any change whose write failed; true when the file on disk matches the store.
  static bool Save();

  static std::filesystem::path FilePath();
};

}  // namespace wf
