/*
 * Keeps scores, codes and redemptions in SQLite, and leaves the decisions to the tables' keys and
 * conflict clauses. The constructor creates the tables, so the later methods can prepare
 * statements against them. Each operation then takes the mutex, binds its values and steps the
 * statement; three of them learn the outcome from the number of changed rows. That number belongs
 * to the connection, so it must be read under the same lock as the statement. Times come from the
 * caller.
 */
#include "server/CloudDatabase.h"

#include <sqlite3.h>

#include <stdexcept>

#include "server/SqlStatement.h"

CloudDatabase::CloudDatabase(const std::filesystem::path& file) {
  // A bare file name has no parent, and there is then no folder to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // NOMUTEX turns off SQLite's own locking of the connection, so mutex_ alone keeps threads apart,
  // and a new method that uses db_ must lock it. The constructor needs no lock, as no other thread
  // has the object yet.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.string().c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // A failed open usually still leaves a handle that holds the message, so the text is copied
    // before the handle is closed. A null handle means SQLite could not allocate one.
    const std::string reason = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("Cannot open the database " + file.string() + ": " + reason);
  }
  // An admin command may write while the server runs: wait for its lock instead of failing.
  sqlite3_busy_timeout(db_, 5000);
  // The destructor does not run for an object whose constructor throws, so the connection is
  // closed here.
  try {
    // With a write-ahead log, readers go on while another connection writes. The mode stays with
    // the file, while the two settings below apply to this connection only.
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=NORMAL");
    Execute("PRAGMA foreign_keys=ON");
    // IF NOT EXISTS leaves an existing table as it is: a column added to this text would not
    // appear in a database made earlier.
    Execute(
        "CREATE TABLE IF NOT EXISTS scores(id TEXT PRIMARY KEY, score INTEGER NOT NULL, "
        "nickname TEXT NOT NULL, version INTEGER NOT NULL, reached_at INTEGER NOT NULL)");
    // Follows the leading sort order of TopScores, so the best rows can be read without sorting
    // the whole table.
    Execute("CREATE INDEX IF NOT EXISTS scores_rank ON scores(score DESC, reached_at ASC)");
    Execute(
        "CREATE TABLE IF NOT EXISTS codes(code TEXT PRIMARY KEY, reward_type INTEGER NOT NULL, "
        "item_id TEXT NOT NULL, amount INTEGER NOT NULL, created_at INTEGER NOT NULL)");
    // confirmed_at may be null and stays so until Confirm sets it; the reference ties each
    // redemption to an existing code.
    Execute(
        "CREATE TABLE IF NOT EXISTS redemptions(code TEXT NOT NULL REFERENCES codes(code), "
        "user_id TEXT NOT NULL, redeemed_at INTEGER NOT NULL, confirmed_at INTEGER, "
        "PRIMARY KEY(code, user_id))");
  } catch (...) {
    sqlite3_close(db_);
    throw;
  }
}

CloudDatabase::~CloudDatabase() { sqlite3_close(db_); }

// Takes no lock; it is called from the constructor only.
void CloudDatabase::Execute(std::string_view sql) { SqlStatement(db_, sql).Run(); }

void CloudDatabase::UpsertScore(std::string_view id, int score, std::string_view nickname, int version,
                                std::int64_t now) {
  std::lock_guard lock(mutex_);
  // SET expressions all read the row as it was, so reached_at compares with the old score.
  SqlStatement statement(db_,
                         "INSERT INTO scores(id, score, nickname, version, reached_at) VALUES(?1, ?2, ?3, ?4, ?5) "
                         "ON CONFLICT(id) DO UPDATE SET "
                         "reached_at = CASE WHEN excluded.score > scores.score THEN excluded.reached_at "
                         "ELSE scores.reached_at END, "
                         "score = MAX(scores.score, excluded.score), "
                         "nickname = excluded.nickname, version = excluded.version");
  // With 50 stored at time 1000, an upload of 40 at 2000 keeps both values, and 70 at 3000
  // replaces both. Another 70 at 4000 keeps 3000, since only a higher score moves the time.
  statement.Bind(1, id).Bind(2, std::int64_t{score}).Bind(3, nickname).Bind(4, std::int64_t{version}).Bind(5, now);
  statement.Run();
}

std::vector<ScoreEntry> CloudDatabase::TopScores(int limit) {
  std::lock_guard lock(mutex_);
  // The id comes last so that rows equal in score and time still have a fixed order.
  SqlStatement statement(db_, "SELECT id, score, nickname FROM scores ORDER BY score DESC, reached_at ASC, id ASC LIMIT ?1");
  statement.Bind(1, std::int64_t{limit});
  std::vector<ScoreEntry> entries;
  while (statement.Step()) {
    entries.push_back({statement.Text(0), static_cast<int>(statement.Int(1)), statement.Text(2)});
  }
  return entries;
}

std::optional<ScoreEntry> CloudDatabase::Score(std::string_view id) {
  std::lock_guard lock(mutex_);
  SqlStatement statement(db_, "SELECT id, score, nickname FROM scores WHERE id = ?1");
  statement.Bind(1, id);
  if (!statement.Step()) return std::nullopt;
  return ScoreEntry{statement.Text(0), static_cast<int>(statement.Int(1)), statement.Text(2)};
}

bool CloudDatabase::AddCode(std::string_view code, const CodeReward& reward, std::int64_t now) {
  std::lock_guard lock(mutex_);
  SqlStatement statement(db_,
                         "INSERT INTO codes(code, reward_type, item_id, amount, created_at) VALUES(?1, ?2, ?3, ?4, ?5) "
                         "ON CONFLICT(code) DO NOTHING");
  statement.Bind(1, code).Bind(2, std::int64_t{reward.rewardType}).Bind(3, reward.itemId);
  statement.Bind(4, std::int64_t{reward.amount}).Bind(5, now);
  statement.Run();
  // One row changed means the code was inserted; a conflict changes none.
  return sqlite3_changes(db_) == 1;
}

Redemption CloudDatabase::Redeem(std::string_view code, std::string_view userId, std::int64_t now) {
  std::lock_guard lock(mutex_);
  Redemption result;
  SqlStatement find(db_, "SELECT reward_type, item_id, amount FROM codes WHERE code = ?1");
  find.Bind(1, code);
  // The result starts out as UnknownCode, so returning it untouched reports a missing code.
  if (!find.Step()) return result;
  // Filled in before the claim, so an AlreadyRedeemed result carries the reward as well.
  result.reward = {static_cast<int>(find.Int(0)), find.Text(1), static_cast<int>(find.Int(2))};
  // The key (code, user_id) is the one point that decides: a second insert changes nothing.
  SqlStatement claim(db_,
                     "INSERT INTO redemptions(code, user_id, redeemed_at) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(code, user_id) DO NOTHING");
  claim.Bind(1, code).Bind(2, userId).Bind(3, now);
  claim.Run();
  // The first claim by a user inserts a row and is granted; the same user's second changes 0 rows.
  // Another user has another key and can still be granted the same code.
  result.outcome = sqlite3_changes(db_) == 1 ? RedeemOutcome::Granted : RedeemOutcome::AlreadyRedeemed;
  return result;
}

bool CloudDatabase::Confirm(std::string_view code, std::string_view userId, std::int64_t now) {
  std::lock_guard lock(mutex_);
  SqlStatement statement(db_,
                         "UPDATE redemptions SET confirmed_at = COALESCE(confirmed_at, ?3) "
                         "WHERE code = ?1 AND user_id = ?2");
  statement.Bind(1, code).Bind(2, userId).Bind(3, now);
  statement.Run();
  // COALESCE keeps the first confirmation time, yet the matched row still counts as changed.
  // Confirming twice therefore returns true both times, and false means there is no such
  // redemption.
  return sqlite3_changes(db_) == 1;
}

// The query must take the code as ?1 and give the count in its first column. The lock is taken
// here, so a caller must not hold it already: std::mutex cannot be locked twice by one thread.
int CloudDatabase::CountWhere(std::string_view sql, std::string_view code) {
  std::lock_guard lock(mutex_);
  SqlStatement statement(db_, sql);
  statement.Bind(1, code);
  return statement.Step() ? static_cast<int>(statement.Int(0)) : 0;
}

int CloudDatabase::RedemptionCount(std::string_view code) {
  return CountWhere("SELECT COUNT(*) FROM redemptions WHERE code = ?1", code);
}

int CloudDatabase::ConfirmedCount(std::string_view code) {
  return CountWhere("SELECT COUNT(*) FROM redemptions WHERE code = ?1 AND confirmed_at IS NOT NULL", code);
}
