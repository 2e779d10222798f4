/*
 * Sets up a new run, records recipe unlocks and restores a saved run. The constructor places the
 * starting cards, while Parse fills a default-constructed object from JSON and so bypasses that
 * layout.
 */
#include "core/MainGameData.h"

#include <algorithm>
#include <string>

#include "core/CardIds.h"
#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "core/RunSeed.h"
#include "core/ScreenHooks.h"
#include "platform/services/Log.h"

MainGameData::MainGameData(int cid, const std::vector<int>& passives) : rndSeed(RunSeed::Next()) {
  CharacterData& main = charDatas.emplace_back(cid);
  main.pos = {0, 0};
  main.passiveSkills = passives;
  main.isMain = true;
  main.quality = 2;

  CardData& field = cardDatas.emplace_back(CardIds::FirstField);
  field.pos = {200, 0};
  // This insertion may reallocate cardDatas and invalidate the reference to the field card, so
  // that card has to be finished first.
  CardData& starter = cardDatas.emplace_back(CardIds::StartingBlade);
  starter.pos = {-400, 0};
  starter.quality = 3;

  BusinessData& shop = businessDatas.emplace_back(CardIds::Merchant, 0, nullptr);
  shop.pos = {400, 0};
}

bool MainGameData::UnlockRecipe(int rcpId) {
  // A repeated unlock stops here, so the list holds no duplicate from this method and the toast is
  // not shown again.
  if (std::find(unLockRCPIds.begin(), unLockRCPIds.end(), rcpId) != unLockRCPIds.end()) return false;
  unLockRCPIds.push_back(rcpId);
  // The toast needs the configuration and a language pack; a run checked without the game
  // around it (tests, tools) has neither and unlocks silently.
  const GameManager* root = GameManager::instance;
  if (root != nullptr && root->uIManager != nullptr && root->configManager && root->languageManager != nullptr &&
      !root->languageManager->datas.empty()) {
    // The recipe id is an index into the recipes, and the first result item is an index into the
    // card names. The checked look-ups throw on a bad index rather than show a wrong name.
    const int card = root->configManager->recipes.at(static_cast<std::size_t>(rcpId)).resultItems.at(0);
    const std::string& name = root->languageManager->GetLanguageText().cards.at(static_cast<std::size_t>(card));
    ScreenHooks::CallRemind("解锁<color=#00BFFF>" + name + "</color>");
  }
  return true;
}

std::optional<MainGameData> MainGameData::Parse(std::string_view text) {
  try {
    wf::Json json = wf::Json::parse(text);
    // Text such as [] or 5 is valid JSON and passes the parser, so the shape needs its own check.
    if (!json.is_object()) {
      wf::Log::Error("Saved run is not a JSON object");
      return std::nullopt;
    }
    // Kept inside the try because a field of the wrong type throws during this conversion, not
    // during parsing.
    return json.get<MainGameData>();
  } catch (const wf::Json::exception& e) {
    wf::Log::Error(std::string("Saved run could not be read: ") + e.what());
    return std::nullopt;
  }
}
