/*
 * Holds the preferences as one JSON object in memory and rewrites the whole file whenever a value
 * changes. The accessors reach it through Loaded, which reads the default file unless Load has
 * already picked one. Getters treat a value of another type like a missing key, and setters pass
 * through Store. A failed write leaves the dirty flag set, so the next change or Save tries again.
 */
#include "platform/storage/Prefs.h"

#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/services/Log.h"
#include "platform/services/Utf8.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Json.h"
#include "platform/storage/Paths.h"

namespace wf {
namespace {

struct PrefsState {
  bool loaded = false;
  // False after a file could neither be read nor set aside: writing would destroy it.
  bool writable = true;
  // True while memory holds changes the file lacks; cleared by a successful write or a new Load.
  bool dirty = false;
  std::filesystem::path file;
  Json values = Json::object();
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

// Borrows JsonReader's range checks and turns its exception into a plain answer.
template <typename T>
bool Fits(const Json& v) {
  try {
    JsonReader::Value<T>(v, "Prefs", "");
    return true;
  } catch (const JsonReadError&) {
    return false;
  }
}

// The type test is needed because Fits<int> alone would accept 3.9, truncated to 3. A whole number
// such as 3000000000 is out of range and counts as neither int nor float.
bool IsStoredInt(const Json& v) { return (v.is_number_integer() || v.is_number_unsigned()) && Fits<int>(v); }
bool IsStoredFloat(const Json& v) { return v.is_number_float() && Fits<float>(v); }
bool IsStoredValue(const Json& v) { return v.is_string() || IsStoredInt(v) || IsStoredFloat(v); }

bool Flush(PrefsState& s) {
  // With nothing to save this succeeds even when the file must not be written.
  if (!s.dirty) return true;
  if (!s.writable) return false;
  if (AtomicFile::Write(s.file, s.values.dump(2) + "\n")) s.dirty = false;
  return !s.dirty;
}

PrefsState& Loaded() {
  PrefsState& s = State();
  // Load marks the state as loaded whatever the outcome, so a bad file is not read again on each
  // access.
  if (!s.loaded) Prefs::Load(Paths::PrefsFile());
  return s;
}

// The pointer leads into the live object and holds only until the next change to it.
const Json* Find(std::string_view key) {
  const Json& values = Loaded().values;
  auto it = values.find(key);
  return it == values.end() ? nullptr : &*it;
}

void Store(std::string_view key, Json value) {
  PrefsState& s = Loaded();
  auto it = s.values.find(key);
  if (it != s.values.end()) {
    // JSON equality treats 1 and 1.0 as equal, so the types are compared too. Otherwise setting
    // the float 1.0 over a stored int 1 would be skipped, and GetFloat would go on returning its
    // default.
    if (*it == value && it->type() == value.type()) return;
    *it = std::move(value);
  } else {
    s.values[std::string(key)] = std::move(value);
  }
  s.dirty = true;
  Flush(s);
}

}  // namespace

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  const Json* v = Find(key);
  return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
  const Json* v = Find(key);
  return v && IsStoredInt(*v) ? v->get<int>() : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
  const Json* v = Find(key);
  return v && IsStoredFloat(*v) ? static_cast<float>(v->get<double>()) : defaultValue;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  // The JSON writer refuses malformed UTF-8; repairing it here keeps memory and file alike.
  if (!Utf8::IsValid(value)) {
    Log::Warning("Preference " + std::string(key) + " was given malformed UTF-8; bad bytes replaced");
    Store(key, Json(Utf8::Sanitize(value)));
    return;
  }
  Store(key, Json(std::string(value)));
}

void Prefs::SetInt(std::string_view key, int value) { Store(key, Json(static_cast<std::int64_t>(value))); }

void Prefs::SetFloat(std::string_view key, float value) {
  // JSON has no NaN or infinity: written, they would come back as null and spoil the file.
  if (!std::isfinite(value)) {
    Log::Warning("Preference " + std::string(key) + " was given a non-finite float; not stored");
    return;
  }
  // Widening to double is exact, so the cast back in GetFloat returns the same float.
  Store(key, Json(static_cast<double>(value)));
}

bool Prefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

void Prefs::DeleteKey(std::string_view key) {
  PrefsState& s = Loaded();
  auto it = s.values.find(key);
  if (it == s.values.end()) return;
  s.values.erase(it);
  s.dirty = true;
  Flush(s);
}

void Prefs::DeleteAll() {
  PrefsState& s = Loaded();
  if (s.values.empty()) return;
  s.values = Json::object();
  s.dirty = true;
  Flush(s);
}

// Discards what is in memory, unsaved changes included, and makes path the file that later writes
// go to.
bool Prefs::Load(const std::filesystem::path& path) {
  PrefsState& s = State();
  s.loaded = true;
  s.writable = true;
  s.dirty = false;
  s.file = path;
  s.values = Json::object();
  AtomicFile::RemoveStaleTemporaries(path);

  std::error_code ec;
  // A missing file is a normal first start and succeeds with empty preferences. If the check
  // itself fails, the code goes on to Read, whose failure is then handled as a problem.
  if (!std::filesystem::exists(path, ec) && !ec) return true;

  std::string text;
  std::string problem;
  if (!AtomicFile::Read(path, text)) {
    problem = "cannot be read";
  } else {
    try {
      Json doc = Json::parse(text);
      if (!doc.is_object()) {
        problem = "is not a JSON object";
      } else {
        // One value of a type the store never writes costs only that key: the rest of the
        // file (the saved run above all) stays.
        for (auto it = doc.begin(); it != doc.end();) {
          if (IsStoredValue(it.value())) {
            ++it;
            continue;
          }
          std::string shown = it.value().dump();
          if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
          Log::Warning("Preference \"" + it.key() + "\" in " + path.string() + " holds " + shown +
                       ", which is not a text, a 32-bit whole number or a float; dropped, its default is used");
          // erase returns the following entry, so the loop must not advance again. Dropping a key
          // does not set dirty; the file keeps it until the next write.
          it = doc.erase(it);
        }
        s.values = std::move(doc);
      }
    } catch (const Json::exception& e) {
      problem = std::string("is not valid JSON (") + e.what() + ")";
    }
  }
  if (problem.empty()) return true;

  Log::Warning("Preferences file " + path.string() + " " + problem + "; starting with empty preferences");
  // Moving the file away frees its path for a fresh one. If that fails, Flush refuses to write,
  // while values set during the session still work from memory.
  if (!AtomicFile::SetAside(path)) {
    s.writable = false;
    Log::Error("Preferences will not be saved this session, to keep " + path.string());
  }
  return false;
}

bool Prefs::Save() { return Flush(Loaded()); }

std::filesystem::path Prefs::FilePath() { return Loaded().file; }

}  // namespace wf
