#pragma once
// Loads the catalog's assets by key or by label. Every answer comes on a later frame (through
// Engine::Post), never inside the call, so callers can rely on one order whatever is cached:
//   by key:   exactly one of onLoaded / onFailed, on the next frame;
//   by label: the locations (LoadLocations), then, for a batch, one onEach per asset that loaded,
//             in catalog order, then onComplete once with the outcome of the whole batch.
// A failing asset does not stop a batch: the others still arrive and onComplete reports the
// failure. Every failure is also logged as a warning.
//
// Callbacks run frames after the request, when whoever asked may be gone. A callback that
// touches a scene object or component must capture an ObjectRef to it, not a raw pointer, and
// do nothing when the ref reads as dead:
//   ObjectRef<Image> self = this;
//   loader.LoadSprite(key, [self](const std::shared_ptr<Sprite>& s) { if (Image* i = self.Get()) i->SetSprite(s); });
//
// Loaded texts, sprites and clips are cached by key; templates are resolved each time.
// Main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/TemplateAsset.h"

namespace wf {

class AudioClip;
class Sprite;

class AssetLoader {
 public:
  struct BatchResult {
    bool succeeded = true;
    int loaded = 0;
    int failed = 0;
    // The failures' texts, joined by "; "; empty on success.
    std::string error;
  };

  using FailedCallback = std::function<void(const std::string& error)>;
  using CompleteCallback = std::function<void(const BatchResult& result)>;
  template <class T>
  using EachCallback = std::function<void(const AssetEntry& location, const T& asset)>;

  static AssetLoader& Instance();

  // Reads the catalog at once (not on a later frame); files resolve against its folder. False
  // when it cannot be read or parsed; bad entries are logged and skipped. Clears the cache.
  bool LoadCatalog(const std::filesystem::path& file);
  // catalog.json in Paths::AssetsFolder(), else in an "assets" folder beside the executable or
  // up to four folders above it (a build tree inside the project).
  bool LoadDefaultCatalog();
  void SetCatalog(AssetCatalog catalog);
  const AssetCatalog& GetCatalog() const { return catalog; }
  void ClearCache();

  // By key (or by the asset's file path).
  void LoadText(std::string_view key, std::function<void(const std::string&)> onLoaded, FailedCallback onFailed = {});
  void LoadSprite(std::string_view key, std::function<void(const std::shared_ptr<Sprite>&)> onLoaded,
                  FailedCallback onFailed = {});
  void LoadAudioClip(std::string_view key, std::function<void(const std::shared_ptr<AudioClip>&)> onLoaded,
                     FailedCallback onFailed = {});
  void LoadTemplate(std::string_view key, std::function<void(const TemplateAsset&)> onLoaded,
                    FailedCallback onFailed = {});

  // The locations of every asset carrying the label (of the type, when given). A label that no
  // asset carries is a failure, so that start-up stops with a message instead of going on empty.
  void LoadLocations(std::string_view label, std::optional<AssetType> type,
                     std::function<void(const std::vector<AssetEntry>&)> onLoaded, FailedCallback onFailed);

  // Loads the given locations as one batch.
  void LoadTexts(std::vector<AssetEntry> locations, EachCallback<std::string> onEach, CompleteCallback onComplete);
  void LoadTemplates(std::vector<AssetEntry> locations, EachCallback<TemplateAsset> onEach, CompleteCallback onComplete);
  // Locations and batch in one frame; a label no asset carries fails the completion.
  void LoadTextsByLabel(std::string_view label, EachCallback<std::string> onEach, CompleteCallback onComplete);
  void LoadTemplatesByLabel(std::string_view label, EachCallback<TemplateAsset> onEach, CompleteCallback onComplete);

 private:
  AssetLoader() = default;

  // The synchronous steps under every answer; each gives false with the failure's text in error.
  bool Find(std::string_view key, AssetType type, const AssetEntry*& entry, std::string& error) const;
  bool ReadText(const AssetEntry& entry, std::string& text, std::string& error);
  // The entry's file, when it is there to be read.
  bool ExistingFile(const AssetEntry& entry, std::filesystem::path& path, std::string& error) const;
  bool Resolve(const AssetEntry& entry, std::string& text, std::string& error);
  bool Resolve(const AssetEntry& entry, std::shared_ptr<Sprite>& sprite, std::string& error);
  bool Resolve(const AssetEntry& entry, std::shared_ptr<AudioClip>& clip, std::string& error);
  bool Resolve(const AssetEntry& entry, TemplateAsset& asset, std::string& error);

  template <class T>
  void LoadByKey(std::string_view key, AssetType type, std::function<void(const T&)> onLoaded, FailedCallback onFailed);
  template <class T>
  void RunBatch(const std::vector<AssetEntry>& locations, const EachCallback<T>& onEach, const CompleteCallback& onComplete);
  template <class T>
  void LoadBatch(std::vector<AssetEntry> locations, EachCallback<T> onEach, CompleteCallback onComplete);
  template <class T>
  void LoadBatchByLabel(std::string_view label, AssetType type, EachCallback<T> onEach, CompleteCallback onComplete);

  AssetCatalog catalog;
  std::unordered_map<std::string, std::string> texts;
  std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
};

}  // namespace wf
