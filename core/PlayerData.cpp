#include "core/PlayerData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "platform/services/Base64.h"
#include "platform/services/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Json.h"
#include "platform/storage/Paths.h"

namespace {

// The shortest decimal that reads back as the same float, so the file shows 0.1 and not the
// double nearest to 0.1f.
wf::Json FloatNumber(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  double shortest = 0;
  std::from_chars(text, result.ptr, shortest);
  return wf::Json(shortest);
}

}  // namespace

void PlayerData::SetGem(int amount) {
  float x = static_cast<float>(amount) + static_cast<float>(GetGem());
  x = std::clamp(x, 0.0f, static_cast<float>(kMaxGem));
  gem = x / static_cast<float>(kMaxGem);
  SaveDate();
}

int PlayerData::GetGem() const {
  const float count = gem * static_cast<float>(kMaxGem);
  if (std::isnan(count)) return 0;
  // A hand-edited file may hold any number; saturate rather than overflow.
  const float limit = static_cast<float>(std::numeric_limits<int>::max());
  if (count >= limit) return std::numeric_limits<int>::max();
  if (count <= -limit) return std::numeric_limits<int>::min();
  return static_cast<int>(std::nearbyint(count));
}

bool PlayerData::SaveDate() const {
  return wf::AtomicFile::Write(FilePath(), SimpleEncrypt(ToJsonText()));
}

void PlayerData::BuyVip() {
  vip = true;
  SaveDate();
}

void PlayerData::AddNumberOfAds() {
  if (numberOfAds < std::numeric_limits<int>::max()) numberOfAds += 1;
  SaveDate();
}

void PlayerData::AddRerollTimes(const std::array<int, 4>& pIds) {
  if (rerollTimes < std::numeric_limits<int>::max()) rerollTimes += 1;
  currPassiveIds = pIds;
  SaveDate();
}

void PlayerData::ResetRerollTimes() {
  rerollTimes = 0;
  currPassiveIds = {-1, -1, -1, -1};
  SaveDate();
}

void PlayerData::UnlockAchievement(int id) {
  if (std::find(achievements.begin(), achievements.end(), id) != achievements.end()) return;
  achievements.push_back(id);
  SaveDate();
}

std::string PlayerData::SimpleEncrypt(std::string_view data) {
  return wf::Base64::Encode(data);
}

std::string PlayerData::ToJsonText() const {
  wf::Json json = wf::Json::object();
  json["gem"] = FloatNumber(gem);
  json["achievements"] = achievements;
  json["vip"] = vip;
  json["numberOfAds"] = numberOfAds;
  json["rerollTimes"] = rerollTimes;
  json["currPassiveIds"] = currPassiveIds;
  return json.dump();
}

std::optional<PlayerData> PlayerData::FromJsonText(std::string_view text, int* dropped) {
  constexpr std::string_view kRecord = "PlayerData";
  constexpr int kMaxCount = std::numeric_limits<int>::max();
  wf::Json json;
  try {
    json = wf::Json::parse(text);
    wf::JsonReader::RequireObject(json, kRecord);
  } catch (const wf::Json::exception& e) {
    wf::Log::Warning(std::string("Profile JSON does not fit: ") + e.what());
    return std::nullopt;
  }
  PlayerData data;
  int failed = 0;
  // A field that does not fit keeps its new-profile value; it never costs the others.
  const auto read = [&failed](auto&& readField) {
    try {
      readField();
    } catch (const wf::Json::exception& e) {
      ++failed;
      wf::Log::Warning(std::string("Profile field dropped, its new-profile value is used: ") + e.what());
    }
  };
  read([&] { wf::JsonReader::Field(json, kRecord, "gem", data.gem); });
  // The share is held within [0, 1], so the count stays within [0, kMaxGem] as SetGem holds it.
  const float held = std::clamp(data.gem, 0.0f, 1.0f);
  if (held != data.gem) {
    wf::Log::Warning("Profile gem share " + std::to_string(data.gem) + " is outside [0, 1]; held at " +
                     std::to_string(held));
    data.gem = held;
  }
  // Entry by entry: one unreadable entry never costs the others (the won run's opens the
  // leaderboard).
  if (const auto held = json.find("achievements"); held != json.end() && held->is_array()) {
    for (std::size_t i = 0; i < held->size(); ++i) {
      read([&] {
        data.achievements.push_back(
            wf::JsonReader::Value<int>((*held)[i], kRecord, "achievements[" + std::to_string(i) + "]"));
      });
    }
  } else {
    read([&] { wf::JsonReader::Field(json, kRecord, "achievements", data.achievements); });
  }
  read([&] { wf::JsonReader::Field(json, kRecord, "vip", data.vip); });
  read([&] { wf::JsonReader::Field(json, kRecord, "numberOfAds", data.numberOfAds, 0, kMaxCount); });
  read([&] { wf::JsonReader::Field(json, kRecord, "rerollTimes", data.rerollTimes, 0, kMaxCount); });
  // The offer screen reads exactly four slots: a shorter list leaves empty slots.
  std::vector<int> ids(data.currPassiveIds.begin(), data.currPassiveIds.end());
  read([&] { wf::JsonReader::Field(json, kRecord, "currPassiveIds", ids); });
  for (std::size_t i = 0; i < data.currPassiveIds.size(); ++i) data.currPassiveIds[i] = i < ids.size() ? ids[i] : -1;
  if (dropped != nullptr) *dropped = failed;
  return data;
}

std::filesystem::path PlayerData::FilePath() {
  return wf::Paths::DataFolder() / "SaveData" / "playerData.json";
}
