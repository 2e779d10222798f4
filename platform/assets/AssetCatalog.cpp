/*
 * Turns a JSON catalog into a list of asset entries that can be looked up by key, file or label.
 * Parse reads the elements one by one, ReadEntry checks the shape of each, and Add applies the
 * rules of the catalog as a whole, such as unique keys. A bad element is reported and left out
 * while the rest still load. Two maps hold positions in the entry list, which Add only ever
 * appends to, so the positions stay right.
 */
#include "platform/assets/AssetCatalog.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "platform/storage/JsonReader.h"

namespace wf {
namespace {

using JsonValue = nlohmann::json;

// Judges the text of the path alone, without touching the disk. Any \"..\" part is refused, even
// in \"a/../b.png\", which would stay inside; a name such as \"a..b.png\" passes, as its dots are
// not a part of their own. Backslashes are refused since only some platforms read them as
// separators.
bool IsSafeRelative(const std::string& file) {
  if (file.find('\\') != std::string::npos) return false;
  const std::filesystem::path path(file);
  if (path.has_root_path()) return false;
  for (const auto& part : path) {
    if (part == "..") return false;
  }
  return true;
}

// Requires exactly count numbers. On failure out may be partly written, so its contents must not
// be used.
bool ReadFloats(const JsonValue& value, std::size_t count, float* out) {
  if (!value.is_array() || value.size() != count) return false;
  try {
    for (std::size_t i = 0; i < count; ++i) out[i] = JsonReader::Value<float>(value[i], "AssetEntry", "");
  } catch (const JsonReadError&) {
    return false;
  }
  return true;
}

// Fills entry from one element of "assets"; the message says what is wrong when it fails.
bool ReadEntry(const JsonValue& item, AssetEntry& entry, std::string& message) {
  if (!item.is_object()) {
    message = "is not an object";
    return false;
  }
  const auto key = item.find("key");
  if (key == item.end() || !key->is_string() || key->get_ref<const std::string&>().empty()) {
    message = "has no \"key\" text";
    return false;
  }
  entry.key = key->get<std::string>();
  const auto type = item.find("type");
  // Read before the optional fields, because the template, border and pivot checks below depend on
  // entry.type.
  if (type == item.end() || !type->is_string() || !AssetEntry::ParseType(type->get_ref<const std::string&>(), entry.type)) {
    message = "has no known \"type\" (text, sprite, audio, template)";
    return false;
  }
  // A missing file is accepted here; Add decides whether the type may go without one.
  if (const auto file = item.find("file"); file != item.end()) {
    if (!file->is_string()) {
      message = "has a \"file\" that is not text";
      return false;
    }
    entry.file = file->get<std::string>();
  }
  if (const auto labels = item.find("labels"); labels != item.end()) {
    if (!labels->is_array()) {
      message = "has \"labels\" that are not an array";
      return false;
    }
    for (const JsonValue& label : *labels) {
      if (!label.is_string()) {
        message = "has a label that is not text";
        return false;
      }
      entry.labels.push_back(label.get<std::string>());
    }
  }
  if (const auto templ = item.find("template"); templ != item.end()) {
    if (!templ->is_string() || entry.type != AssetType::Template) {
      message = "has a \"template\" field but is not a template, or it is not text";
      return false;
    }
    entry.templateKey = templ->get<std::string>();
  }
  if (const auto border = item.find("border"); border != item.end()) {
    float b[4];
    if (entry.type != AssetType::Sprite || !ReadFloats(*border, 4, b)) {
      message = "has a \"border\" that is not four numbers of a sprite";
      return false;
    }
    entry.border = SpriteBorder{b[0], b[1], b[2], b[3]};
  }
  if (const auto pivot = item.find("pivot"); pivot != item.end()) {
    float p[2];
    if (entry.type != AssetType::Sprite || !ReadFloats(*pivot, 2, p)) {
      message = "has a \"pivot\" that is not two numbers of a sprite";
      return false;
    }
    entry.pivot = Vec2{p[0], p[1]};
  }
  return true;
}

}  // namespace

AssetCatalog AssetCatalog::Parse(std::string_view text, const std::filesystem::path& baseFolder,
                                 std::vector<std::string>& errors) {
  AssetCatalog catalog;
  catalog.baseFolder = baseFolder;
  // With exceptions turned off, broken text gives a discarded value, tested next, instead of a
  // throw.
  const JsonValue root = JsonValue::parse(text, nullptr, false);
  if (root.is_discarded()) {
    errors.push_back("the catalog is not valid JSON");
    return catalog;
  }
  // Members can only be searched for in an object, so any other root takes end() and is reported
  // below.
  const auto assets = root.is_object() ? root.find("assets") : root.end();
  if (!root.is_object() || assets == root.end() || !assets->is_array()) {
    errors.push_back("the catalog has no \"assets\" array");
    return catalog;
  }
  for (std::size_t i = 0; i < assets->size(); ++i) {
    AssetEntry entry;
    std::string message;
    if (ReadEntry((*assets)[i], entry, message)) {
      // Add writes to the same message that ReadEntry uses, so an empty message afterwards means
      // the entry went in. A repeated key in the third element is reported as \"asset 2 repeats
      // the key ...\".
      catalog.Add(std::move(entry), &message);
    }
    if (!message.empty()) errors.push_back("asset " + std::to_string(i) + " " + message);
  }
  return catalog;
}

// On failure the catalog is unchanged, since each check comes before the first insertion. The
// error pointer may be null.
bool AssetCatalog::Add(AssetEntry entry, std::string* error) {
  auto fail = [error](std::string message) {
    if (error) *error = std::move(message);
    return false;
  };
  if (entry.key.empty()) return fail("has an empty key");
  if (byKey.count(entry.key) != 0) return fail("repeats the key \"" + entry.key + "\"");
  if (entry.file.empty() && entry.type != AssetType::Template) return fail("\"" + entry.key + "\" has no file");
  if (!entry.file.empty() && !IsSafeRelative(entry.file)) {
    return fail("\"" + entry.key + "\" has a file outside the assets folder: " + entry.file);
  }
  // A template that names no template key is built under its own key.
  if (entry.type == AssetType::Template && entry.templateKey.empty()) entry.templateKey = entry.key;
  const std::size_t index = entries.size();
  byKey.emplace(entry.key, index);
  // Several entries may share a file; emplace keeps the first, so a lookup by file finds the
  // earliest one. Both maps are filled before the entry is moved away below.
  if (!entry.file.empty()) byFile.emplace(entry.file, index);
  entries.push_back(std::move(entry));
  return true;
}

// Keys win over files: a name that is one entry's key and another's file finds the first of these.
const AssetEntry* AssetCatalog::Find(std::string_view keyOrFile) const {
  const std::string name(keyOrFile);
  if (auto it = byKey.find(name); it != byKey.end()) return &entries[it->second];
  if (auto it = byFile.find(name); it != byFile.end()) return &entries[it->second];
  return nullptr;
}

// Returns copies in catalog order; without a type, entries of every type match.
std::vector<AssetEntry> AssetCatalog::FindByLabel(std::string_view label, std::optional<AssetType> type) const {
  std::vector<AssetEntry> found;
  for (const AssetEntry& entry : entries) {
    if (entry.HasLabel(label) && (!type || entry.type == *type)) found.push_back(entry);
  }
  return found;
}

// For a template without a file this is just the base folder, so check entry.file first.
std::filesystem::path AssetCatalog::Resolve(const AssetEntry& entry) const { return baseFolder / entry.file; }

}  // namespace wf
