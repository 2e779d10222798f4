#include "tools/content-check/EffectRules.h"

#include <map>
#include <string>

#include "tools/content-check/EnumSizes.h"
#include "tools/content-check/Place.h"

namespace {

// The effects' builder and the types whose parts the code drives, as the presentation layer
// names them.
constexpr const char* kEffectBuilder = "VFX/Effect";
constexpr int kAddBuff = 7;
constexpr int kLine = 10;
constexpr int kChance = 13;

std::string TypeName(int type) { return "VFXType " + std::to_string(type); }

void CheckTextures(const Content::Effect& effect, const char* list, const wf::AssetCatalog& catalog,
                   ViolationList& out) {
  const auto found = effect.json->find(list);
  if (found == effect.json->end() || !found->is_array()) return;
  for (std::size_t i = 0; i < found->size(); ++i) {
    const wf::Json& item = (*found)[i];
    if (!item.is_object() || !item.contains("texture")) continue;
    const std::string where = effect.key + ": " + Place::Field(list, i, "texture");
    if (!item["texture"].is_string()) {
      out.Add(where, "not a sprite key");
      continue;
    }
    const std::string key = item["texture"];
    const wf::AssetEntry* entry = catalog.Find(key);
    if (entry == nullptr || entry->key != key || entry->type != wf::AssetType::Sprite) {
      out.Add(where, key + " is no sprite of the catalog");
    }
  }
}

bool NamesSystem(const wf::Json& json, const std::string& name) {
  const auto systems = json.find("systems");
  if (systems == json.end() || !systems->is_array()) return false;
  for (const wf::Json& system : *systems) {
    if (system.is_object() && system.value("name", std::string()) == name) return true;
  }
  return false;
}

// The parts CreateBuffVFX, CreateChanceVFX and CreateLine drive in a template of the type.
void CheckDrivenParts(const Content::Effect& effect, int type, ViolationList& out) {
  const wf::Json& json = *effect.json;
  if (type == kAddBuff || type == kChance) {
    const auto renderer = json.find("particleRenderer");
    if (renderer == json.end() || !renderer->is_string() || !NamesSystem(json, renderer->get<std::string>())) {
      out.Add(effect.key, "particleRenderer must name one of its systems: the icon is shown by that system");
    }
  }
  if (type == kLine) {
    const auto line = json.find("line");
    if (line == json.end() || !line->is_object()) out.Add(effect.key, "the heal beam needs its \"line\"");
  }
}

}  // namespace

void EffectRules::Check(const Content& content, ViolationList& out) {
  if (!content.catalog) return;  // its absence is reported while loading
  const wf::AssetCatalog& catalog = *content.catalog;

  for (const wf::AssetEntry& entry : catalog.FindByLabel(Content::effectLabel)) {
    if (entry.type != wf::AssetType::Template) {
      out.Add(entry.key, "labelled \"VFX\" but not a template");
    } else if (entry.templateKey != kEffectBuilder) {
      out.Add(entry.key, std::string("an effect template is built by \"") + kEffectBuilder + "\", not \"" +
                             entry.templateKey + "\"");
    }
  }

  std::map<int, std::string> byType;
  for (const Content::Effect& effect : content.effects) {
    if (!effect.json) continue;
    if (!effect.json->is_object()) {
      out.Add(effect.key, "its data is not a JSON object");
      continue;
    }
    const auto callBack = effect.json->find("particleCallBack");
    if (callBack == effect.json->end() || !callBack->is_object() || !callBack->contains("vfxType") ||
        !(*callBack)["vfxType"].is_number_integer()) {
      out.Add(effect.key, "names no particleCallBack.vfxType: the game skips it");
      continue;
    }
    const int type = (*callBack)["vfxType"];
    if (type < 0 || type >= EnumSizes::vfxType) {
      out.Add(effect.key, TypeName(type) + " is none the game shows (0 to " + std::to_string(EnumSizes::vfxType - 1) + ")");
      continue;
    }
    const auto [first, added] = byType.emplace(type, effect.key);
    if (!added) out.Add(effect.key, "a second template of " + TypeName(type) + " (after " + first->second + ")");
    CheckTextures(effect, "systems", catalog, out);
    CheckTextures(effect, "sprites", catalog, out);
    CheckDrivenParts(effect, type, out);
  }

  for (int type = 0; type < EnumSizes::vfxType; ++type) {
    if (byType.count(type) == 0) {
      out.Add(std::string(Content::catalogFile),
              "no effect template of " + TypeName(type) + ": the game would show \"找不到VFX\" instead");
    }
  }
}
