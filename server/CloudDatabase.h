#pragma once
// The server's storage: the leaderboard, the reward codes and who redeemed which code. One
// SQLite connection shared by every request thread, each operation under one lock; every value
// reaches SQL as a bound parameter. A redemption is one insert into a table keyed by (code,
// user), so a code is granted at most once per user even across processes sharing the file.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

struct ScoreEntry {
  std::string id;
  int score = 0;
  std::string nickname;
};

struct CodeReward {
  int rewardType = 0;
  std::string itemId;
  int amount = 0;
};

enum class RedeemOutcome { Granted, UnknownCode, AlreadyRedeemed };

struct Redemption {
  RedeemOutcome outcome = RedeemOutcome::UnknownCode;
  CodeReward reward;
};

class CloudDatabase {
 public:
  // Opens or creates the file and its tables; throws std::runtime_error when it cannot.
  explicit CloudDatabase(const std::filesystem::path& file);
  ~CloudDatabase();
  CloudDatabase(const CloudDatabase&) = delete;
  CloudDatabase& operator=(const CloudDatabase&) = delete;

  // Keeps a player's best score; the nickname and version follow the latest upload, and the
  // time a score was first reached breaks ties between equal scores.
  void UpsertScore(std::string_view id, int score, std::string_view nickname, int version, std::int64_t now);
  // Best first; equal scores by who reached them first.
  std::vector<ScoreEntry> TopScores(int limit);
  std::optional<ScoreEntry> Score(std::string_view id);

  // False when the code exists already (it is left as it was).
  bool AddCode(std::string_view code, const CodeReward& reward, std::int64_t now);
  Redemption Redeem(std::string_view code, std::string_view userId, std::int64_t now);
  // Records that the game granted the reward; false when that user has no redemption of the code.
  bool Confirm(std::string_view code, std::string_view userId, std::int64_t now);
  // How many users redeemed the code, and how many of them confirmed it.
  int RedemptionCount(std::string_view code);
  int ConfirmedCount(std::string_view code);

 private:
  void Execute(std::string_view sql);
  int CountWhere(std::string_view sql, std::string_view code);

  std::mutex mutex_;
  sqlite3* db_ = nullptr;
};
