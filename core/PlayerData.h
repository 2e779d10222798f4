#pragma once
// The profile: what outlives runs. It lives in SaveData/playerData.json under the data folder as
// the Base64 text of its compact JSON, and every change is written through at once.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PlayerData {
 public:
  static constexpr int kMaxGem = 9999999;

  // The gem count divided by kMaxGem, so the file never shows the count itself.
  float gem = 0;
  std::vector<int> achievements;
  bool vip = false;
  int numberOfAds = 0;
  int rerollTimes = 0;
  // -1 marks an empty slot of the passive offer.
  std::array<int, 4> currPassiveIds{-1, -1, -1, -1};

  // Adds `amount` (may be negative); the count stays within [0, kMaxGem].
  void SetGem(int amount);
  int GetGem() const;

  // Writes the whole profile file atomically. A failed write is logged and returns false; the
  // profile in memory keeps the change and the next save tries again.
  bool SaveDate() const;
  void BuyVip();
  void AddNumberOfAds();
  void AddRerollTimes(const std::array<int, 4>& pIds);
  void ResetRerollTimes();
  void UnlockAchievement(int id);

  // Base64 of the UTF-8 bytes of `data`: the file's content for a JSON text.
  static std::string SimpleEncrypt(std::string_view data);

  // The compact JSON of the profile, keys in field order.
  std::string ToJsonText() const;
  // A profile from its JSON text; missing keys, and keys whose value has the wrong type or lies
  // outside the field's range (each logged, counted in `dropped`), keep the new-profile values;
  // of the achievements only the unreadable entries are dropped.
  // Nothing when the text is not a JSON object.
  static std::optional<PlayerData> FromJsonText(std::string_view text, int* dropped = nullptr);

  static std::filesystem::path FilePath();
};
