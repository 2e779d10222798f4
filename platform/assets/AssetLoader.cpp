/*
 * Answers asset requests by posting a closure to the engine and doing the lookup, file reading and
 * decoding when that closure runs. Single-key requests go through LoadByKey, which chains Find and
 * Resolve; batches go through RunBatch, which calls Resolve per location and gathers the failures.
 * The Resolve overloads are chosen by the type of the output argument, and those for texts,
 * sprites and clips consult their cache before the disk. Catalog and caches are shared state:
 * replacing the catalog empties the caches, and a pending request sees whatever catalog is set
 * when it runs.
 */
#include "platform/assets/AssetLoader.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/loop/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/services/Log.h"
#include "platform/storage/Paths.h"

namespace wf {
namespace {

// Maps a C++ result type to its catalog type, so RunBatch can check a location against T. The
// general form has no body: a new asset type needs its own specialization here as well as a
// Resolve overload.
template <class T>
constexpr AssetType TypeOf();
template <>
constexpr AssetType TypeOf<std::string>() { return AssetType::Text; }
template <>
constexpr AssetType TypeOf<std::shared_ptr<Sprite>>() { return AssetType::Sprite; }
template <>
constexpr AssetType TypeOf<std::shared_ptr<AudioClip>>() { return AssetType::Audio; }
template <>
constexpr AssetType TypeOf<TemplateAsset>() { return AssetType::Template; }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Binary mode keeps the bytes exactly as stored; an empty file succeeds with an empty string.
bool ReadFile(const std::filesystem::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// With a type the text reads like: no text asset carries the label "Language"; without one the
// type word is left out.
std::string LabelFailure(std::string_view label, std::optional<AssetType> type) {
  return std::string("no ") + (type ? std::string(AssetEntry::TypeName(*type)) + " " : std::string()) +
         "asset carries the label " + Quoted(label);
}

}  // namespace

AssetLoader& AssetLoader::Instance() {
  // Never destroyed: callbacks posted to the engine may outlive static destruction order.
  static AssetLoader* instance = new AssetLoader();
  return *instance;
}

bool AssetLoader::LoadCatalog(const std::filesystem::path& file) {
  std::string text;
  if (!ReadFile(file, text)) {
    Log::Error("Cannot read the asset catalog " + file.string());
    return false;
  }
  std::vector<std::string> errors;
  AssetCatalog parsed = AssetCatalog::Parse(text, file.parent_path(), errors);
  // Problems are logged even when the catalog is accepted, since bad entries do not stop the good
  // ones.
  for (const std::string& error : errors) Log::Error("Asset catalog " + file.string() + ": " + error);
  // An empty result counts as failure only if something was reported; a valid empty list is
  // accepted. On failure the previous catalog and its caches stay in use.
  if (parsed.Size() == 0 && !errors.empty()) return false;
  SetCatalog(std::move(parsed));
  return true;
}

bool AssetLoader::LoadDefaultCatalog() {
  // Candidates are listed in order of preference, with the configured assets folder first.
  std::vector<std::filesystem::path> candidates{Paths::AssetsFolder() / "catalog.json"};
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // A build tree keeps the executable a few folders below the project's assets.
  std::filesystem::path folder = ec ? std::filesystem::path() : exe.parent_path();
  // Depth 0 is the executable's own folder and depths 1 to 4 its ancestors. The root is its own
  // parent, which ends the walk early. If the link could not be read, folder is empty and the loop
  // does not run.
  for (int depth = 0; depth < 5 && !folder.empty(); ++depth) {
    candidates.push_back(folder / "assets" / "catalog.json");
    if (folder == folder.parent_path()) break;
    folder = folder.parent_path();
  }
  // The first file that exists decides the outcome: if it fails to load, later candidates are not
  // tried.
  for (const std::filesystem::path& candidate : candidates) {
    if (std::filesystem::is_regular_file(candidate, ec)) return LoadCatalog(candidate);
  }
  Log::Error("No asset catalog in " + candidates.front().string() + " or in an assets folder above the executable");
  return false;
}

// The caches are keyed by asset key alone, so they must go with the old catalog; otherwise a key
// that now names another file would still yield the old content.
void AssetLoader::SetCatalog(AssetCatalog value) {
  catalog = std::move(value);
  ClearCache();
}

// Drops the loader's own references; sprites and clips still held elsewhere live on through their
// shared_ptr. The next request for a key loads a new object.
void AssetLoader::ClearCache() {
  texts.clear();
  sprites.clear();
  clips.clear();
}

// On success entry points to the catalog's own record, so use it before anything replaces the
// catalog. A wrong type is refused here because each Resolve overload trusts that the entry suits
// its output.
bool AssetLoader::Find(std::string_view key, AssetType type, const AssetEntry*& entry, std::string& error) const {
  entry = catalog.Find(key);
  if (!entry) {
    error = "no asset has the key " + Quoted(key);
    return false;
  }
  if (entry->type != type) {
    error = "asset " + Quoted(key) + " is a " + AssetEntry::TypeName(entry->type) + " asset, not " +
            AssetEntry::TypeName(type);
    return false;
  }
  return true;
}

bool AssetLoader::ReadText(const AssetEntry& entry, std::string& text, std::string& error) {
  if (ReadFile(catalog.Resolve(entry), text)) return true;
  error = "cannot read the file " + Quoted(catalog.Resolve(entry).string()) + " of asset " + Quoted(entry.key);
  return false;
}

// Checked before decoding, so that a missing file and an undecodable one give different messages.
// The error_code form reports a file system problem as false instead of throwing.
bool AssetLoader::ExistingFile(const AssetEntry& entry, std::filesystem::path& path, std::string& error) const {
  path = catalog.Resolve(entry);
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) return true;
  error = "cannot read the file " + Quoted(path.string()) + " of asset " + Quoted(entry.key);
  return false;
}

// The cache uses entry.key even when the caller asked by file path, so both ways share one item.
// Failures are not cached, and a later request tries the disk again.
bool AssetLoader::Resolve(const AssetEntry& entry, std::string& text, std::string& error) {
  if (auto it = texts.find(entry.key); it != texts.end()) {
    text = it->second;
    return true;
  }
  if (!ReadText(entry, text, error)) return false;
  texts.emplace(entry.key, text);
  return true;
}

bool AssetLoader::Resolve(const AssetEntry& entry, std::shared_ptr<Sprite>& sprite, std::string& error) {
  if (auto it = sprites.find(entry.key); it != sprites.end()) {
    sprite = it->second;
    return true;
  }
  std::filesystem::path path;
  if (!ExistingFile(entry, path, error)) return false;
  // Border and pivot are fixed at load time, and everyone who asks for this key shares the same
  // sprite until the cache is cleared.
  sprite = Sprite::Load(path.string(), entry.border, entry.pivot);
  if (!sprite) {
    error = "cannot load the picture " + Quoted(path.string()) + " of asset " + Quoted(entry.key);
    return false;
  }
  sprites.emplace(entry.key, sprite);
  return true;
}

bool AssetLoader::Resolve(const AssetEntry& entry, std::shared_ptr<AudioClip>& clip, std::string& error) {
  if (auto it = clips.find(entry.key); it != clips.end()) {
    clip = it->second;
    return true;
  }
  std::filesystem::path path;
  if (!ExistingFile(entry, path, error)) return false;
  // The clip is named after the key, not the file: key "Sound/BGM_0.mp3" with file
  // "sounds/BGM_0.ogg" gives "BGM_0".
  clip = AudioSystem::Instance().LoadClip(path, AudioClip::NameFromPath(entry.key));
  if (!clip) {
    error = "cannot load the sound " + Quoted(path.string()) + " of asset " + Quoted(entry.key);
    return false;
  }
  clips.emplace(entry.key, clip);
  return true;
}

// Looks for the builder before touching the disk, and succeeds without reading when the entry
// names no file. Nothing is cached, so a builder registered or removed between two loads is
// noticed.
bool AssetLoader::Resolve(const AssetEntry& entry, TemplateAsset& asset, std::string& error) {
  if (!TemplateRegistry::Instance().Has(entry.templateKey)) {
    error = "no builder is registered for the template " + Quoted(entry.templateKey) + " of asset " + Quoted(entry.key);
    return false;
  }
  asset.key = entry.key;
  asset.templateKey = entry.templateKey;
  asset.data.clear();
  return entry.file.empty() || ReadText(entry, asset.data, error);
}

template <class T>
void AssetLoader::LoadByKey(std::string_view key, AssetType type, std::function<void(const T&)> onLoaded,
                            FailedCallback onFailed) {
  // The key is copied into a string because the caller's view may be gone by the time the closure
  // runs.
  Engine::Instance().Post([this, name = std::string(key), type, onLoaded = std::move(onLoaded),
                           onFailed = std::move(onFailed)] {
    const AssetEntry* entry = nullptr;
    std::string error;
    T asset{};
    // The order matters: Resolve dereferences entry, which is valid only after Find succeeded. T
    // selects the Resolve overload.
    if (!Find(name, type, entry, error) || !Resolve(*entry, asset, error)) {
      Log::Warning("Asset load failed: " + error);
      if (onFailed) onFailed(error);
      return;
    }
    if (onLoaded) onLoaded(asset);
  });
}

// Works through the locations in order and then reports once. With three locations whose second
// consumer throws a std::exception, the result is loaded 2, failed 1 and succeeded false. An empty
// list completes as a success with both counts 0, unlike a label without assets in
// LoadBatchByLabel.
template <class T>
void AssetLoader::RunBatch(const std::vector<AssetEntry>& locations, const EachCallback<T>& onEach,
                           const CompleteCallback& onComplete) {
  BatchResult result;
  for (const AssetEntry& location : locations) {
    std::string error;
    T asset{};
    // Locations passed in by a caller may be of any type; those from LoadBatchByLabel are already
    // filtered.
    if (location.type != TypeOf<T>()) {
      error = "asset " + Quoted(location.key) + " is a " + AssetEntry::TypeName(location.type) + " asset, not " +
              AssetEntry::TypeName(TypeOf<T>());
    } else if (Resolve(location, asset, error)) {
      // One asset whose consumer throws (a broken language pack, say) must not keep the rest of
      // the batch, or its completion, from arriving.
      try {
        if (onEach) onEach(location, asset);
        // Counted after the callback returns, so an asset whose consumer throws is counted as
        // failed, not as both. The continue skips the failure bookkeeping below.
        ++result.loaded;
        continue;
      } catch (const std::exception& e) {
        error = "asset " + Quoted(location.key) + " was rejected: " + e.what();
      }
    }
    Log::Warning("Asset load failed: " + error);
    ++result.failed;
    if (!result.error.empty()) result.error += "; ";
    result.error += error;
  }
  result.succeeded = result.failed == 0;
  if (onComplete) onComplete(result);
}

// Takes the locations by value and moves them into the closure, so the caller's list need not
// outlive the call.
template <class T>
void AssetLoader::LoadBatch(std::vector<AssetEntry> locations, EachCallback<T> onEach, CompleteCallback onComplete) {
  Engine::Instance().Post([this, locations = std::move(locations), onEach = std::move(onEach),
                           onComplete = std::move(onComplete)] { RunBatch<T>(locations, onEach, onComplete); });
}

template <class T>
void AssetLoader::LoadBatchByLabel(std::string_view label, AssetType type, EachCallback<T> onEach,
                                   CompleteCallback onComplete) {
  Engine::Instance().Post([this, name = std::string(label), type, onEach = std::move(onEach),
                           onComplete = std::move(onComplete)] {
    const std::vector<AssetEntry> locations = catalog.FindByLabel(name, type);
    if (locations.empty()) {
      // No asset was tried, so failed is 0 although succeeded is false: callers must test
      // succeeded, not the failure count.
      BatchResult result{false, 0, 0, LabelFailure(name, type)};
      Log::Warning("Asset load failed: " + result.error);
      if (onComplete) onComplete(result);
      return;
    }
    // The locations are copies of the entries, so a callback that replaces the catalog does not
    // disturb the loop.
    RunBatch<T>(locations, onEach, onComplete);
  });
}

void AssetLoader::LoadText(std::string_view key, std::function<void(const std::string&)> onLoaded,
                           FailedCallback onFailed) {
  LoadByKey<std::string>(key, AssetType::Text, std::move(onLoaded), std::move(onFailed));
}

void AssetLoader::LoadSprite(std::string_view key, std::function<void(const std::shared_ptr<Sprite>&)> onLoaded,
                             FailedCallback onFailed) {
  LoadByKey<std::shared_ptr<Sprite>>(key, AssetType::Sprite, std::move(onLoaded), std::move(onFailed));
}

void AssetLoader::LoadAudioClip(std::string_view key, std::function<void(const std::shared_ptr<AudioClip>&)> onLoaded,
                                FailedCallback onFailed) {
  LoadByKey<std::shared_ptr<AudioClip>>(key, AssetType::Audio, std::move(onLoaded), std::move(onFailed));
}

void AssetLoader::LoadTemplate(std::string_view key, std::function<void(const TemplateAsset&)> onLoaded,
                               FailedCallback onFailed) {
  LoadByKey<TemplateAsset>(key, AssetType::Template, std::move(onLoaded), std::move(onFailed));
}

// Hands out catalog entries without opening their files, so a missing file shows up when the
// locations are loaded.
void AssetLoader::LoadLocations(std::string_view label, std::optional<AssetType> type,
                                std::function<void(const std::vector<AssetEntry>&)> onLoaded, FailedCallback onFailed) {
  Engine::Instance().Post([this, name = std::string(label), type, onLoaded = std::move(onLoaded),
                           onFailed = std::move(onFailed)] {
    const std::vector<AssetEntry> locations = catalog.FindByLabel(name, type);
    if (locations.empty()) {
      const std::string error = LabelFailure(name, type);
      Log::Warning("Asset load failed: " + error);
      if (onFailed) onFailed(error);
      return;
    }
    if (onLoaded) onLoaded(locations);
  });
}

void AssetLoader::LoadTexts(std::vector<AssetEntry> locations, EachCallback<std::string> onEach,
                            CompleteCallback onComplete) {
  LoadBatch<std::string>(std::move(locations), std::move(onEach), std::move(onComplete));
}

void AssetLoader::LoadTemplates(std::vector<AssetEntry> locations, EachCallback<TemplateAsset> onEach,
                                CompleteCallback onComplete) {
  LoadBatch<TemplateAsset>(std::move(locations), std::move(onEach), std::move(onComplete));
}

void AssetLoader::LoadTextsByLabel(std::string_view label, EachCallback<std::string> onEach,
                                   CompleteCallback onComplete) {
  LoadBatchByLabel<std::string>(label, AssetType::Text, std::move(onEach), std::move(onComplete));
}

void AssetLoader::LoadTemplatesByLabel(std::string_view label, EachCallback<TemplateAsset> onEach,
                                       CompleteCallback onComplete) {
  LoadBatchByLabel<TemplateAsset>(label, AssetType::Template, std::move(onEach), std::move(onComplete));
}

}  // namespace wf
