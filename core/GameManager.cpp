/*
 * Acts as the game's root: it registers itself, requests the configuration and language packs,
 * reads the profile, and turns affixes into display text. Awake must run before anything static
 * that uses the registered instance, and the tables become available only when the asynchronous
 * load has succeeded. Description text passes through two stages: numbered placeholders receive
 * values first, then tokens are replaced from the language pack, recursively where an entry may
 * contain tokens itself.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "core/AffixValue.h"
#include "core/DescriptionText.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "core/PPKey.h"
#include "core/SeedRandom.h"
#include "platform/assets/AssetLoader.h"
#include "platform/loop/Engine.h"
#include "platform/scene/ObjectRef.h"
#include "platform/services/Base64.h"
#include "platform/services/Clock.h"
#include "platform/services/Guid.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/StartFailure.h"
#include "platform/services/Utf8.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Prefs.h"

void GameManager::Awake() {
  instance = this;
  wf::Engine::Instance().SetTargetFrameRate(60);
}

void GameManager::Start() {
  if (!applicationVersion.empty()) version = applicationVersion;
  // The configuration and the language packs (and through them the screens and the main menu)
  // answer on later frames, in any order; the effect templates join them once their manager
  // exists. The profile is read at once, before any of those answers. A root built without a
  // language manager (the data layer's own tests) loads no packs.
  LoadConfiguration();
  if (languageManager != nullptr) languageManager->LoadLanguage();
  playerData = ReadProfile();
}

void GameManager::OnDestroy() {
  // Clears the pointer only if it still refers to this object, so a root that registered later
  // stays reachable.
  if (instance == this) instance = nullptr;
}

const ConfigManager& GameManager::Config() {
  // Covers the frames between Start and the configuration's arrival as well as a failed load.
  if (instance == nullptr || !instance->configManager) {
    throw std::logic_error("The configuration has not been loaded");
  }
  return *instance->configManager;
}

std::int64_t GameManager::GetTime() {
  return wf::Clock::UnixMillisFromTicks(wf::Clock::UtcTicks());
}

std::int64_t GameManager::CreateGuid() {
  return GetTime() + wf::Random::Range(0, 2147483647);
}

std::string GameManager::GetGamerID() {
  std::string id = wf::Prefs::GetString(PPKey::gamerID);
  // Only the first call creates an id; storing it under the same key lets later calls return that
  // one.
  if (!id.empty()) return id;
  id = wf::Guid::NewGuid();
  wf::Prefs::SetString(PPKey::gamerID, id);
  return id;
}

std::string GameManager::SimpleDecrypt(std::string_view data) {
  // An editor may add a final newline or indent the text; white space is never part of Base64.
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const std::size_t first = data.find_first_not_of(kSpace);
  // Text made only of white space becomes an empty view here, since substr with npos as its start
  // would throw.
  data = first == std::string_view::npos ? std::string_view() : data.substr(first, data.find_last_not_of(kSpace) - first + 1);
  if (!wf::Utf8::IsValid(data)) throw std::invalid_argument("profile text is not UTF-8");
  std::string decoded;
  if (!wf::Base64::Decode(data, decoded)) throw std::invalid_argument("profile text is not Base64");
  if (!wf::Utf8::IsValid(decoded)) throw std::invalid_argument("profile content is not UTF-8");
  return decoded;
}

float GameManager::GetStrengthenValue(int lv, float value) {
  const float divisor = 1.0f - 1.08f;
  const auto growth = static_cast<float>(std::pow(static_cast<double>(1.08f), lv));
  return value * 0.2f * (1.0f - growth) / divisor;
}

// Picks an index by cumulative weight. With {0.7, 0.2, 0.1} and a draw of 0.8 the sums run 0.7,
// 0.9, so the result is 1.
int GameManager::GetRandomQuality(const std::vector<float>& qualityArr, SeedRandom* seed) {
  float v = 0;
  if (seed != nullptr) {
    seed->count += 1;
    v = seed->Rand();
  } else {
    v = wf::Random::Value();
  }
  float sum = 0;
  for (std::size_t i = 0; i < qualityArr.size(); ++i) {
    sum += qualityArr[i];
    if (sum >= v) return static_cast<int>(i);
  }
  // Reached when the weights add up to less than the draw; the index is then picked without regard
  // to weight, and from the unseeded generator even if a seed was given.
  return wf::Random::Range(0, static_cast<int>(qualityArr.size()));
}

void GameManager::LoadConfiguration() {
  // The answer may come after this root is gone, so the callback holds a checked reference instead
  // of the raw pointer.
  wf::ObjectRef<GameManager> self = this;
  wf::AssetLoader::Instance().LoadText(
      configJson,
      [self](const std::string& text) {
        GameManager* manager = self.Get();
        if (manager == nullptr) return;
        std::optional<ConfigManager> config = ConfigManager::Parse(text);
        if (!config) {
          // Every screen past the menu reads the tables; going on would crash there.
          wf::StartFailure::Report("the game configuration could not be read (see the log)");
          return;
        }
        // Misplaced records are logged but do not stop the load. The check has to precede the move
        // below, which empties the local tables.
        for (const std::string& problem : config->FindMisplacedIds()) {
          wf::Log::Warning("Configuration record out of place: " + problem);
        }
        manager->configManager = std::make_unique<ConfigManager>(std::move(*config));
      },
      [key = configJson](const std::string& error) {
        wf::Log::Error("Configuration asset " + key + " could not be loaded: " + error);
        wf::StartFailure::Report("the game configuration \"" + key + "\" could not be loaded: " + error);
      });
}

PlayerData GameManager::ReadProfile() {
  const std::filesystem::path path = PlayerData::FilePath();
  wf::AtomicFile::RemoveStaleTemporaries(path);
  std::error_code error;
  // A missing file is an ordinary first start, so it gives a new profile with no error logged.
  if (!std::filesystem::exists(path, error)) return PlayerData();

  std::string bytes;
  std::string problem;
  if (!wf::AtomicFile::Read(path, bytes)) {
    problem = "it cannot be read";
  } else {
    try {
      int dropped = 0;
      // Setting the file aside comes before saving, and a failure there skips the save, so the
      // original is not overwritten at this point.
      if (auto profile = PlayerData::FromJsonText(SimpleDecrypt(bytes), &dropped)) {
        // The file as it stood is kept for inspection, and what could be read is written at once,
        // so a later start finds it even when nothing changes in this one.
        if (dropped > 0 && wf::AtomicFile::SetAside(path)) profile->SaveDate();
        return *profile;
      }
      problem = "it is not a profile";
    } catch (const std::invalid_argument& e) {
      // SimpleDecrypt signals each kind of bad text with this exception type; its message becomes
      // the reason in the log line below.
      problem = e.what();
    }
  }
  wf::Log::Error("Profile " + path.string() + " is unreadable (" + problem + "); starting with a new profile");
  if (!wf::AtomicFile::SetAside(path)) {
    wf::Log::Error("Profile " + path.string() + " could not be set aside; it will be replaced at the next save");
  }
  return PlayerData();
}

namespace {

// Bounds-checked lookup that names the table in its error, which points to the faulty token in a
// language pack.
const std::string& Entry(const Language::Table& table, std::size_t index, const char* tableName) {
  if (index >= table.size()) {
    throw std::out_of_range(std::string("The language table ") + tableName + " has no entry " + std::to_string(index));
  }
  return table[index];
}

}  // namespace

std::string GameManager::ConvertToPercentage(float value) {
  // Rounds to tenths of a percent before formatting: 0.1234 becomes 123 thousandths and prints as
  // 12.3%.
  const float thousandths = std::nearbyint(value * 1000.0f);
  return DescriptionText::NumberText(thousandths / 10.0f) + "%";
}

const Language& GameManager::CurrentLanguage() const {
  if (languageManager == nullptr) throw std::logic_error("The root has no language manager");
  return languageManager->GetLanguageText();
}

std::string GameManager::GetAffixDes(int id, const std::vector<float>& values) const {
  const Language::Table& templates = CurrentLanguage().affixInfo;
  // An affix without a template yields empty text instead of an exception.
  if (id < 0 || static_cast<std::size_t>(id) >= templates.size()) return {};
  return ConvertRealDes(templates[static_cast<std::size_t>(id)], values);
}

std::string GameManager::ConvertRealDes(std::string_view str, const std::vector<float>& values) const {
  // Zero growth for every value makes GetTextOfUpValues print plain numbers, so the level 0 passed
  // here is never used.
  return ConvertRealDesWithLevel(str, values, std::vector<float>(values.size(), 0.0f), 0);
}

// Values are matched to placeholders by order of appearance, not by the digits inside. The digits
// are format flags: the second selects a percentage, the third a leading plus. A first placeholder
// "{011}" with the value 0.15 therefore prints "+15%".
std::string GameManager::ConvertRealDesWithLevel(std::string_view str, const std::vector<float>& values,
                                                 const std::vector<float>& upValues, int lv) const {
  const Language& pack = CurrentLanguage();
  // Every occurrence of a placeholder's text shows what its first occurrence was given.
  std::vector<std::pair<std::string_view, std::string>> filled;
  std::string result;
  result.reserve(str.size() + 16);
  std::size_t position = 0;
  std::size_t end = 0;
  std::size_t ordinal = 0;
  for (std::size_t at = DescriptionText::FindPlaceholder(str, 0, end); at != DescriptionText::npos;
       at = DescriptionText::FindPlaceholder(str, position, end)) {
    result.append(str, position, at - position);
    position = end;
    const std::string_view placeholder = str.substr(at, end - at);
    // Repeats use up an ordinal too: "{000} {000} {001}" with values 1, 2, 3 gives "1 1 +3", and
    // the 2 is skipped.
    const std::size_t index = ordinal++;
    const auto known = std::find_if(filled.begin(), filled.end(),
                                     [placeholder](const auto& entry) { return entry.first == placeholder; });
    if (known != filled.end()) {
      result += known->second;
      continue;
    }
    // Shown when the template has more placeholders than there are values; the digit count is not
    // checked in that case.
    std::string text = "null";
    if (index < values.size()) {
      const std::string_view digits = placeholder.substr(1, placeholder.size() - 2);
      if (digits.size() < 3) {
        throw std::invalid_argument("The placeholder " + std::string(placeholder) + " needs at least three digits");
      }
      if (index >= upValues.size()) {
        throw std::out_of_range("No per-level value for the placeholder " + std::string(placeholder));
      }
      text = GetTextOfUpValues(lv, values[index], upValues[index], digits[1] == '1');
      // The base value alone decides the sign, and the plus goes before the whole text, including
      // a bracketed list of levels.
      if (digits[2] == '1' && values[index] >= 0.0f) text.insert(0, "+");
    }
    result += text;
    filled.emplace_back(placeholder, std::move(text));
  }
  result.append(str, position);
  // Tokens come last because a filled value can complete one: "buff_{000}" with the value 3
  // becomes "buff_3" and is then looked up.
  return ExpandTokens(pack, result, 0);
}

std::string GameManager::GetTextOfUpValues(int maxLv, float baseV, float upgradeV, bool percentage) const {
  const auto text = [percentage](float value) {
    return percentage ? ConvertToPercentage(value) : DescriptionText::NumberText(value);
  };
  // Without growth a single number is enough. Otherwise levels 1 to maxLv are listed and the bare
  // base is left out: base 10, growth 5 and three levels give "[ 15 / 20 / 25 ]".
  if (upgradeV == 0.0f) return text(baseV);
  std::string result = "[ ";
  for (int i = 1; i <= maxLv; ++i) {
    if (i > 1) result += " / ";
    result += text(baseV + static_cast<float>(i) * upgradeV);
  }
  result += " ]";
  return result;
}

std::string GameManager::ReplaceId(std::string_view str) {
  if (instance == nullptr) throw std::logic_error("There is no root to take the language from");
  return ExpandTokens(instance->CurrentLanguage(), str, 0);
}

std::string GameManager::ExpandTokens(const Language& pack, std::string_view str, int depth) {
  // Table entries can contain tokens, even ones leading back to themselves; this limit ends such a
  // cycle with an exception instead of exhausting the stack.
  if (depth > kMaxTokenNesting) {
    throw std::invalid_argument("Tokens nested deeper than " + std::to_string(kMaxTokenNesting) + " in: " +
                                std::string(str));
  }
  std::vector<std::pair<std::string_view, std::string>> expanded;
  std::string result;
  result.reserve(str.size() + 64);
  std::size_t position = 0;
  std::size_t end = 0;
  for (std::size_t at = DescriptionText::FindToken(str, 0, end); at != DescriptionText::npos;
       at = DescriptionText::FindToken(str, position, end)) {
    result.append(str, position, at - position);
    position = end;
    const std::string_view token = str.substr(at, end - at);
    // A token followed directly by another underscore is part of a longer name and is copied
    // unchanged, so "buff_3_x" stays as it is.
    if (end < str.size() && str[end] == '_') {
      result += token;
      continue;
    }
    auto known = std::find_if(expanded.begin(), expanded.end(),
                              [token](const auto& entry) { return entry.first == token; });
    if (known == expanded.end()) {
      expanded.emplace_back(token, ExpandToken(pack, token, depth));
      // The iterator is taken again because emplace_back may have moved the vector's storage.
      known = std::prev(expanded.end());
    }
    result += known->second;
  }
  result.append(str, position);
  return result;
}

std::string GameManager::ExpandToken(const Language& pack, std::string_view token, int depth) {
  const std::size_t underscore = token.find('_');
  const std::string_view key = token.substr(0, underscore);
  const std::string_view digits = token.substr(underscore + 1);
  // Parsing is deferred until a known key asks for it, so an unknown key gives "null" even when
  // its number is too large to parse.
  const auto number = [&] {
    std::size_t n = 0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (parsed.ec != std::errc()) throw std::out_of_range("The token " + std::string(token) + " has no table entry");
    return n;
  };
  if (key == "target") return Entry(pack.targetGuide, number(), "targetGuide");
  if (key == "buff") {
    const std::string& name = Entry(pack.buffName, number(), "buffName");
    // The link carries the token itself, so the buff can be identified from the link without
    // relying on its translated name.
    return "<link=\"" + std::string(token) + "\"><u><#40A0FF>" + name + "</color></u></link>";
  }
  // The param, condition and stat entries are expanded again one level deeper; text from the other
  // tables is inserted as it stands.
  if (key == "param") return ExpandTokens(pack, Entry(pack.param, number(), "param"), depth + 1);
  if (key == "dmgType") return Entry(pack.dmgType, number(), "dmgType");
  if (key == "callback") return Entry(pack.callback, number(), "callback");
  if (key == "character") return Entry(pack.cards, number(), "cards");
  if (key == "chance") return Entry(pack.chance, number(), "chance");
  if (key == "condition") return ExpandTokens(pack, Entry(pack.condition, number(), "condition"), depth + 1);
  if (key == "stat") return ExpandTokens(pack, Entry(pack.stat, number(), "stat"), depth + 1);
  if (key == "property") return Entry(pack.property, number(), "property");
  return "null";
}

std::string GameManager::GetAffixsDes(const std::vector<AffixValue>& affixs) const {
  std::string result;
  for (std::size_t i = 0; i < affixs.size(); ++i) {
    // The separator depends on position only, so an affix without a template leaves an empty line.
    if (i > 0) result += "\n";
    result += GetAffixDes(affixs[i].id, affixs[i].values);
  }
  return result;
}
