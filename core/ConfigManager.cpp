/*
 * Turns the configuration text into the tables and checks that record ids agree with list
 * positions. Parsing gives either the whole set or nothing, and the id check is a separate pass
 * that the caller runs on the parsed result.
 */
#include "core/ConfigManager.h"

#include "platform/services/Log.h"

namespace {

template <typename Record>
void CheckIds(const char* listName, const std::vector<Record>& list, std::vector<std::string>& problems) {
  // Reports without stopping at the first mismatch: a card with id 5 at position 3 yields
  // "cards[3].id = 5".
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].id != static_cast<int>(i)) {
      problems.push_back(std::string(listName) + "[" + std::to_string(i) + "].id = " + std::to_string(list[i].id));
    }
  }
}

}  // namespace

std::optional<ConfigManager> ConfigManager::Parse(std::string_view text) {
  try {
    wf::Json json = wf::Json::parse(text);
    if (!json.is_object()) {
      wf::Log::Error("Configuration could not be read: not a JSON object");
      return std::nullopt;
    }
    // Conversion throws the same exception family as parsing, so one handler covers both.
    return json.get<ConfigManager>();
  } catch (const wf::Json::exception& e) {
    wf::Log::Error(std::string("Configuration could not be read: ") + e.what());
    return std::nullopt;
  }
}

std::vector<std::string> ConfigManager::FindMisplacedIds() const {
  std::vector<std::string> problems;
  CheckIds("cards", cards, problems);
  CheckIds("skills", skills, problems);
  CheckIds("recipes", recipes, problems);
  CheckIds("buffs", buffs, problems);
  CheckIds("attributes", attributes, problems);
  CheckIds("fetters", fetters, problems);
  CheckIds("passiveSkills", passiveSkills, problems);
  CheckIds("tutorials", tutorials, problems);
  CheckIds("gameScenes", gameScenes, problems);
  return problems;
}
