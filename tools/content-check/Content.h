#pragma once
// The shipped content as the checker sees it: the configuration and the language packs both as
// written (raw JSON, for exact places) and as the game's own record classes read them, plus the
// asset catalog as the engine parses it. What cannot be found or read is reported while loading;
// the rules then check whatever could be read.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigManager.h"
#include "core/Language.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/storage/Json.h"
#include "tools/content-check/ViolationList.h"

class Content {
 public:
  struct Pack {
    // Relative to the assets folder, as the catalog names it: "lang/zh.json".
    std::string file;
    wf::Json json;
    // None when the game's reader refuses the pack.
    std::optional<Language> language;
  };

  // An effect template's data file (a catalog entry labelled "VFX").
  struct Effect {
    std::string key;
    std::string file;
    // None when the file is missing or not JSON.
    std::optional<wf::Json> json;
  };

  static constexpr std::string_view configFile = "config/config.json";
  static constexpr std::string_view catalogFile = "catalog.json";
  static constexpr std::string_view langFolder = "lang";
  static constexpr std::string_view languageLabel = "Language";
  static constexpr std::string_view effectLabel = "VFX";

  // The assets folder: its catalog, its configuration, every pack under lang/ or labelled
  // "Language" in the catalog, and the data of every effect template.
  static Content Load(const std::filesystem::path& folder, ViolationList& out);

  void ReadCatalog(std::string_view text, ViolationList& out);
  void ReadConfig(std::string_view text, ViolationList& out);
  void ReadPack(std::string file, std::string_view text, ViolationList& out);
  // text: the entry's data file, none when it cannot be read.
  void ReadEffect(const wf::AssetEntry& entry, std::optional<std::string_view> text, ViolationList& out);

  // The assets folder; files of catalog entries are resolved against it.
  std::filesystem::path folder;
  // As written; none when missing or not JSON.
  std::optional<wf::Json> configJson;
  // As the game reads it; none when it cannot.
  std::optional<ConfigManager> config;
  std::vector<Pack> packs;
  std::vector<Effect> effects;
  std::optional<wf::AssetCatalog> catalog;
};
