/*
 * Loads the assets folder piece by piece, reporting what fails and carrying on with the rest. The
 * catalog comes first because its labels lead to packs outside lang/ and to the effect templates.
 * The configuration and the packs are read in two stages, raw JSON and then the game's records,
 * and a failure in the second keeps the raw JSON for the rules that need no records.
 */
#include "tools/content-check/Content.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

namespace {

// Binary mode keeps the bytes as they are on disk, with no line-ending conversion. None means the
// file could not be opened; an empty file gives an empty string.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<wf::Json> ParseJson(const std::string& where, std::string_view text, ViolationList& out) {
  try {
    return wf::Json::parse(text);
  } catch (const wf::Json::exception& e) {
    out.Add(where, std::string("not valid JSON: ") + e.what());
    return std::nullopt;
  }
}

}  // namespace

Content Content::Load(const std::filesystem::path& folder, ViolationList& out) {
  Content content;
  // Set before ReadCatalog, which passes the folder on to the catalog parser.
  content.folder = folder;

  const std::string catalogName(catalogFile);
  if (const auto text = ReadFile(folder / catalogName)) {
    content.ReadCatalog(*text, out);
  } else {
    out.Add(catalogName, "missing: the game finds every asset through it");
  }

  const std::string configName(configFile);
  if (const auto text = ReadFile(folder / configName)) {
    content.ReadConfig(*text, out);
  } else {
    out.Add(configName, "missing: the configuration asset has not been written");
  }

  // Every .json under lang/ and every file the catalog labels as a pack, each once.
  std::set<std::string> packFiles;
  std::error_code error;
  const std::filesystem::path langPath = folder / std::string(langFolder);
  // With the error code a missing lang folder gives an empty loop instead of an exception; if the
  // catalog adds no pack either, that is reported below.
  for (const auto& item : std::filesystem::directory_iterator(langPath, error)) {
    if (item.is_regular_file(error) && item.path().extension() == ".json") {
      // Joined with a plain slash on every platform, to match the catalog's spelling. The set then
      // merges "lang/en.json" found on disk with the same name from the catalog.
      packFiles.insert(std::string(langFolder) + "/" + item.path().filename().string());
    }
  }
  if (content.catalog) {
    for (const wf::AssetEntry& entry : content.catalog->FindByLabel(languageLabel)) {
      // A labelled file that is not on disk is passed over here, since AssetRules reports missing
      // files of catalog entries.
      if (std::filesystem::is_regular_file(folder / entry.file, error)) packFiles.insert(entry.file);
    }
  }
  for (const std::string& file : packFiles) {
    if (const auto text = ReadFile(folder / file)) {
      content.ReadPack(file, *text, out);
    } else {
      out.Add(file, "cannot be read");
    }
  }
  if (packFiles.empty()) {
    out.Add(std::string(langFolder),
            "no language pack: no .json file under lang/ and none labelled \"Language\" in the catalog");
  }

  if (content.catalog) {
    for (const wf::AssetEntry& entry : content.catalog->FindByLabel(effectLabel)) {
      const std::optional<std::string> text =
          entry.file.empty() ? std::nullopt : ReadFile(content.catalog->Resolve(entry));
      content.ReadEffect(entry, text, out);
    }
  }
  return content;
}

void Content::ReadCatalog(std::string_view text, ViolationList& out) {
  std::vector<std::string> errors;
  catalog = wf::AssetCatalog::Parse(text, folder, errors);
  for (const std::string& error : errors) out.Add(std::string(catalogFile), error + " (the game skips it)");
}

void Content::ReadConfig(std::string_view text, ViolationList& out) {
  const std::string where(configFile);
  configJson = ParseJson(where, text, out);
  // Cleared first, so a text that fails below cannot leave records from an earlier read beside the
  // new JSON.
  config.reset();
  if (!configJson) return;
  if (!configJson->is_object()) {
    out.Add(where, "not a JSON object of lists");
    return;
  }
  // The game's own reader: one field of the wrong type and it has no configuration at all.
  try {
    config = configJson->get<ConfigManager>();
  } catch (const wf::Json::exception& e) {
    out.Add(where, std::string("the game cannot read it (") + e.what() + "); checks that need the records are skipped");
  }
}

// Text that is not JSON adds no pack. JSON of the wrong shape is still added, with language left
// empty, so rules must test language before using it.
void Content::ReadPack(std::string file, std::string_view text, ViolationList& out) {
  std::optional<wf::Json> json = ParseJson(file, text, out);
  if (!json) return;
  // The name is moved into the pack here, so the messages below take it from pack.file.
  Pack pack{std::move(file), std::move(*json), std::nullopt};
  if (!pack.json.is_object()) {
    out.Add(pack.file, "not a JSON object of tables");
  } else {
    try {
      pack.language = pack.json.get<Language>();
    } catch (const wf::Json::exception& e) {
      out.Add(pack.file,
              std::string("the game cannot read it (") + e.what() + "); checks that need its tables are skipped");
    }
  }
  packs.push_back(std::move(pack));
}

void Content::ReadEffect(const wf::AssetEntry& entry, std::optional<std::string_view> text, ViolationList& out) {
  Effect effect{entry.key, entry.file, std::nullopt};
  if (text) {
    effect.json = ParseJson(entry.key, *text, out);
  } else if (entry.file.empty()) {
    // A named file that is missing is reported with every other missing file.
    out.Add(entry.key, "an effect template needs a data file: its look and its VFXType");
  }
  // Added even without JSON, so the effect's key and file name remain available to the rules.
  effects.push_back(std::move(effect));
}
