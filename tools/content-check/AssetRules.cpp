/*
 * Gathers the asset keys that the content and the code need and compares them with the catalog.
 * Check makes four passes: the files behind the catalog entries, the configuration, the language
 * packs, and the wanted pictures and sounds. A fault is added to the list and the pass goes on, so
 * one run reports them together. Without a catalog none of this runs.
 */
#include "tools/content-check/AssetRules.h"

#include <set>

#include "core/IconPath.h"
#include "core/SoundPath.h"
#include "tools/content-check/EnumSizes.h"

namespace {

// A key the game loads, what it is for, and the type it must have.
struct Wanted {
  std::string key;
  // Placed inside messages, as in "not in catalog.json (the icon of buff 3)", so it must read as a
  // noun phrase.
  std::string use;
  wf::AssetType type;
};

// The keys come from three sources: enum sizes, which need no content; the records that could be
// read; and the fixed sound list. For cards, buffs and fetters the id is the position in the
// configuration's list, so three cards ask for pictures 0, 1 and 2.
std::vector<Wanted> WantedAssets(const Content& content) {
  std::vector<Wanted> wanted;
  auto picture = [&wanted](const std::string& prefix, std::size_t id, const std::string& use) {
    wanted.push_back({IconPath::Key(prefix, static_cast<int>(id)), use, wf::AssetType::Sprite});
  };
  for (int q = 0; q < EnumSizes::cardQuality; ++q)
    picture(IconPath::cardBg, q, "the card background of quality " + std::to_string(q));
  for (int p = 0; p < EnumSizes::property; ++p)
    picture(IconPath::property, p, "the icon of PropertyType " + std::to_string(p));
  for (int c = 0; c < EnumSizes::chance; ++c)
    picture(IconPath::chance, c, "the icon of ChanceType " + std::to_string(c));
  if (content.config) {
    const ConfigManager& config = *content.config;
    for (std::size_t i = 0; i < config.cards.size(); ++i)
      picture(IconPath::cardIcon, i, "the picture of card " + std::to_string(i));
    for (std::size_t i = 0; i < config.buffs.size(); ++i)
      picture(IconPath::buffIcon, i, "the icon of buff " + std::to_string(i));
    for (std::size_t i = 0; i < config.fetters.size(); ++i)
      picture(IconPath::fetterIcon, i, "the icon of fetter " + std::to_string(i));
    // Scenes can share decorations, and the set keeps a missing picture from being reported once
    // per scene. Scenes with 4, 7 and 7, -1 give -1, 4, 7, of which 4 and 7 are asked for.
    std::set<int> objects;
    for (const GameScene& scene : config.gameScenes) objects.insert(scene.objIds.begin(), scene.objIds.end());
    for (int id : objects) {
      if (id >= 0) picture(IconPath::sceneObj, static_cast<std::size_t>(id), "decoration " + std::to_string(id));
    }
  } else {
    // With no readable configuration the buff count falls back to the enum's size. Card, fetter
    // and decoration pictures are not asked for, as nothing here tells how many there are.
    for (int i = 0; i < EnumSizes::buffGuide; ++i)
      picture(IconPath::buffIcon, static_cast<std::size_t>(i), "the icon of buff " + std::to_string(i));
  }
  for (const Content::Pack& pack : content.packs) {
    // The flag is numbered by the id inside the pack, so a pack the game's reader refused, or one
    // with a negative id, asks for none.
    if (pack.language && pack.language->id >= 0) {
      picture(IconPath::flagIcon, static_cast<std::size_t>(pack.language->id), "the flag of " + pack.file);
    }
  }
  for (const std::string& key : AssetRules::SoundKeys())
    wanted.push_back({key, "a sound the game plays", wf::AssetType::Audio});
  return wanted;
}

}  // namespace

// The list is written by hand and built once, on the first call; the reference stays valid
// afterwards. A sound newly played by the code has to be added here, or Check will not look for
// it.
const std::vector<std::string>& AssetRules::SoundKeys() {
  static const std::vector<std::string> keys = {
      SoundPath::Bgm1,
      SoundPath::Click,
      SoundPath::Card1,
      SoundPath::Card2,
      // Sound cues of the visual effects.
      "Sound/Snow 1.wav",
      "Sound/electric_zap_001-6374.mp3",
      "Sound/Notification sound 1.wav",
      "Sound/Lost sound 9.wav",
      "Sound/Spear Stab (Flesh) 3.wav",
      "Sound/Heal.mp3",
      "Sound/Fire Punch 2.wav",
      "Sound/Earth Punch 1.wav",
      "Sound/Dagger Stab (Flesh) 1.wav",
      "Sound/Grass 1.wav",
      "Sound/Body Flesh 1.wav",
      "Sound/Angry.mp3",
      "Sound/Notification sound 20.wav",
      "Sound/Flame Whoosh 10.wav",
      "Sound/Bullet.mp3",
      "Sound/hit-flesh-03-266308.mp3",
      "Sound/electric.mp3",
      "Sound/electric-impact-37128.mp3",
      "Sound/Debuff Downgrade 27.wav",
      "Sound/Drink potion 4.wav",
      // The board: night and day, card pick-up, crafts, battles, the end of a run.
      "Sound/owl-hooting-223549.mp3",
      "Sound/rooster-cry-chicken-rooster-305576.mp3",
      "Sound/Cat meows.wav",
      "Sound/bottle-clink-101000.mp3",
      "Sound/robot_footstep.mp3",
      "Sound/Collect star 2.wav",
      "Sound/Powerup upgrade 13.wav",
      "Sound/Powerup upgrade 6.wav",
      "Sound/Powerup upgrade 21.wav",
      "Sound/Powerup upgrade 35.wav",
      "Sound/Powerup upgrade 23.wav",
      "Sound/Powerup upgrade 7.wav",
      "Sound/eat-323883.mp3",
      "Sound/Glug.mp3",
      "Sound/Powerup upgrade 19.wav",
      "Sound/Powerup upgrade 22.wav",
      "Sound/Win sound 9.wav",
  };
  return keys;
}

void AssetRules::Check(const Content& content, ViolationList& out) {
  if (!content.catalog) return;  // its absence is reported while loading
  const wf::AssetCatalog& catalog = *content.catalog;
  const std::string catalogName(Content::catalogFile);

  for (const wf::AssetEntry& entry : catalog.GetEntries()) {
    // An entry may name no file. For effect templates that is reported by Content::ReadEffect.
    if (entry.file.empty()) continue;
    std::error_code error;
    // With the error code a failed lookup returns false instead of throwing, so a path that cannot
    // be examined counts as missing, and so does a directory.
    if (!std::filesystem::is_regular_file(catalog.Resolve(entry), error)) {
      out.Add(entry.key, "its file " + entry.file + " is missing");
    }
  }

  const std::string configName(Content::configFile);
  const wf::AssetEntry* config = catalog.Find(configName);
  // Finding an entry is not enough: it must also point at the same file that Content read, or the
  // checks would cover a different configuration from the one the catalog leads to.
  if (config == nullptr || config->file != configName) {
    out.Add(configName, "not in " + catalogName + ": the game loads the configuration through the catalog");
  } else if (config->type != wf::AssetType::Text) {
    out.Add(config->key, "the configuration must be a text asset");
  }

  for (const Content::Pack& pack : content.packs) {
    const wf::AssetEntry* entry = catalog.Find(pack.file);
    // The pack must be found by its path, point at that path and carry the label. A pack picked up
    // just because it lies under lang/ fails here if the catalog does not list it.
    if (entry == nullptr || entry->file != pack.file || !entry->HasLabel(Content::languageLabel)) {
      out.Add(pack.file, "not in " + catalogName + " with the label \"Language\": the game would not load it");
    } else if (entry->type != wf::AssetType::Text) {
      out.Add(entry->key, "a language pack must be a text asset");
    }
  }

  for (const Wanted& wanted : WantedAssets(content)) {
    const wf::AssetEntry* entry = catalog.Find(wanted.key);
    // The key is compared again, so an entry found under another spelling counts as absent.
    if (entry == nullptr || entry->key != wanted.key) {
      out.Add(wanted.key, "not in " + catalogName + " (" + wanted.use + ")");
    } else if (entry->type != wanted.type) {
      out.Add(wanted.key, std::string("is of type ") + wf::AssetEntry::TypeName(entry->type) + "; " + wanted.use +
                              " must be of type " + wf::AssetEntry::TypeName(wanted.type));
    }
  }
}
