/*
 * Answers configuration lookups by trying the environment first and then one merged JSON object
 * held in shared state. That object is filled by Load, which the first lookup to get past the
 * environment triggers if nobody has called it. Problems with a file are logged and never reach
 * the caller, who gets the default instead.
 */
#include "platform/services/Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

#include "platform/services/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Json.h"
#include "platform/storage/Paths.h"

namespace wf {
namespace {

struct SettingsState {
  bool loaded = false;
  // Shipped values first, then the data folder's, merged key by key.
  Json values = Json::object();
};

SettingsState& State() {
  static SettingsState state;
  return state;
}

void MergeFile(Json& into, const std::filesystem::path& file) {
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) return;
  std::string text;
  if (!AtomicFile::Read(file, text)) {
    Log::Warning("Settings file " + file.string() + " cannot be read; ignored");
    return;
  }
  try {
    Json doc = Json::parse(text);
    if (!doc.is_object()) {
      Log::Warning("Settings file " + file.string() + " is not a JSON object; ignored");
      return;
    }
    // Only top-level keys are merged: a nested object in the later file replaces the earlier one
    // whole.
    for (auto& [key, value] : doc.items()) into[key] = value;
  } catch (const Json::exception& e) {
    Log::Warning("Settings file " + file.string() + " is not valid JSON (" + e.what() + "); ignored");
  }
}

const Json& Values() {
  SettingsState& s = State();
  // Loading the two files explicitly beforehand sets the flag, so the default files are then not
  // read.
  if (!s.loaded) Settings::Load();
  return s.values;
}

const char* Environment(std::string_view key) {
  const char* value = std::getenv(Settings::EnvironmentName(key).c_str());
  return value;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

std::string Settings::EnvironmentName(std::string_view key) {
  std::string name = "WRENFOLD_";
  for (std::size_t i = 0; i < key.size(); ++i) {
    const auto c = static_cast<unsigned char>(key[i]);
    // An underscore goes before a capital only when the previous character is not one, so a run of
    // capitals stays together: "adURL" becomes AD_URL, not AD_U_R_L.
    if (std::isupper(c) && i > 0 && !std::isupper(static_cast<unsigned char>(key[i - 1]))) name.push_back('_');
    name.push_back(std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_');
  }
  return name;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
  // A variable that is set but empty still counts as set and hides the files' value.
  if (const char* env = Environment(key)) return env;
  const Json& values = Values();
  auto it = values.find(key);
  if (it == values.end()) return std::string(defaultValue);
  if (it->is_string()) return it->get<std::string>();
  // Lets a file hold 500 or "500" for the same setting; both come back as the text 500.
  if (it->is_number() || it->is_boolean()) return it->dump();
  return std::string(defaultValue);
}

bool Settings::GetBool(std::string_view key, bool defaultValue) {
  std::string text;
  if (const char* env = Environment(key)) {
    text = env;
  } else {
    const Json& values = Values();
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (it->is_boolean()) return it->get<bool>();
    if (!it->is_string()) return defaultValue;
    text = it->get<std::string>();
  }
  // Text from either source is matched here, and an unknown word such as "maybe" gives the
  // default, not false.
  text = Lower(text);
  if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
  if (text == "false" || text == "0" || text == "no" || text == "off") return false;
  return defaultValue;
}

bool Settings::HasKey(std::string_view key) {
  if (Environment(key)) return true;
  const Json& values = Values();
  return values.find(key) != values.end();
}

void Settings::Load() { Load(Paths::AssetsFolder() / "settings.json", Paths::DataFolder() / "settings.json"); }

void Settings::Load(const std::filesystem::path& shippedFile, const std::filesystem::path& overrideFile) {
  SettingsState& s = State();
  s.loaded = true;
  // Starts from an empty object so that keys since removed from the files do not survive a reload.
  // The shipped file must be merged first for the override to win.
  s.values = Json::object();
  MergeFile(s.values, shippedFile);
  MergeFile(s.values, overrideFile);
}

}  // namespace wf
