#pragma once
// The saved run, kept by the board and stored as JSON under the preference key "gameData".
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/BusinessData.h"
#include "core/CardData.h"
#include "core/CharacterData.h"
#include "platform/storage/Json.h"

class MainGameData {
 public:
  float time = 0;
  int day = 0;
  std::vector<CharacterData> charDatas;
  std::vector<CardData> cardDatas;
  std::vector<BusinessData> businessDatas;
  std::vector<int> unLockRCPIds;
  std::int64_t rndSeed = 0;
  int rndTimes = 0;
  int currQuestIdx = 0;
  bool endLessClgMode = false;

  MainGameData() = default;
  // A new run for main character card `cid` with the chosen passives. Its shop is stocked with
  // day 0's odds and unseeded qualities: the run's generator does not exist yet.
  MainGameData(int cid, const std::vector<int>& passives);

  // True when `rcpId` was not unlocked yet and now is.
  bool UnlockRecipe(int rcpId);

  // A saved run from its JSON; nothing (and the reason logged) when the text is not a run.
  static std::optional<MainGameData> Parse(std::string_view text);

  WF_JSON_RECORD(MainGameData, time, day, charDatas, cardDatas, businessDatas, unLockRCPIds, rndSeed, rndTimes,
                 currQuestIdx, endLessClgMode)
};
