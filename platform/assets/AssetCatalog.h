#pragma once
// The list of every shipped asset, read from assets/catalog.json. Format:
//
//   {
//     "assets": [
//       { "key": "config", "type": "text", "file": "config/config.json" },
//       { "key": "lang/zh", "type": "text", "file": "lang/zh.json", "labels": ["Language"] },
//       { "key": "Sound/BGM_0.mp3", "type": "audio", "file": "sounds/BGM_0.ogg" },
//       { "key": "CardIcon/Card_12.png", "type": "sprite", "file": "sprites/CardIcon/Card_12.png",
//         "border": [0, 0, 0, 0], "pivot": [0.5, 0.5] },
//       { "key": "GameMenu", "type": "template", "labels": ["PopUpView"] },
//       { "key": "VFX/Bullet", "type": "template", "template": "VFX/Bullet",
//         "file": "vfx/Bullet.json", "labels": ["VFX"] }
//     ]
//   }
//
// - "key" (required, unique): the name the game loads the asset by. Keys are the game's own
//   path-like names ("Sound/Click.wav", "CardIcon/Card_12.png"); an asset's name is the last
//   part of its key without extension ("Click"), which is also the name of a loaded clip.
// - "type" (required): "text" (the file's bytes as a string), "sprite" (a picture, PNG),
//   "audio" (a WAV, OGG or MP3 clip) or "template" (an object builder of the TemplateRegistry).
// - "file": relative to the folder of catalog.json, '/' separated, never absolute and never
//   leaving that folder. Required except for templates, where it names optional data (a JSON
//   text the builder may read, such as particle settings). A file may also be asked for by
//   this path instead of its key.
// - "labels" (optional): strings; loading by label yields every asset that carries it, in the
//   order of this list.
// - "template" (templates only, optional): the registry key of the builder; the asset key when absent.
// - "border" (sprites only, optional): nine-slice border [left, bottom, right, top] in pixels.
// - "pivot" (sprites only, optional): [x, y] in [0, 1], default [0.5, 0.5].
//
// Bad entries (missing or duplicate key, unknown type, missing or unsafe file, wrong-typed
// fields) are skipped and described; the rest of the catalog is still used.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/AssetEntry.h"

namespace wf {

class AssetCatalog {
 public:
  AssetCatalog() = default;

  // Reads the catalog's JSON text; files are resolved against baseFolder. Every problem found
  // is appended to errors; a text that is not a JSON object with an "assets" array gives an
  // empty catalog.
  static AssetCatalog Parse(std::string_view text, const std::filesystem::path& baseFolder,
                            std::vector<std::string>& errors);

  // False (with the reason in error) for a duplicate key or an entry that fails the rules above.
  bool Add(AssetEntry entry, std::string* error = nullptr);

  // By key first, then by file path.
  const AssetEntry* Find(std::string_view keyOrFile) const;
  // Every asset carrying the label, of the type when one is given, in catalog order.
  std::vector<AssetEntry> FindByLabel(std::string_view label, std::optional<AssetType> type = std::nullopt) const;
  const std::vector<AssetEntry>& GetEntries() const { return entries; }
  std::size_t Size() const { return entries.size(); }

  const std::filesystem::path& GetBaseFolder() const { return baseFolder; }
  void SetBaseFolder(std::filesystem::path folder) { baseFolder = std::move(folder); }
  // The entry's file under the base folder.
  std::filesystem::path Resolve(const AssetEntry& entry) const;

 private:
  std::filesystem::path baseFolder;
  std::vector<AssetEntry> entries;
  std::unordered_map<std::string, std::size_t> byKey;
  std::unordered_map<std::string, std::size_t> byFile;
};

}  // namespace wf
