/*
 * Compiles one SQLite statement, fills its parameters through Bind, advances it with Step and
 * reads the current row through Int and Text. Bind returns the object, so calls chain. A failed
 * prepare, bind or step becomes a std::runtime_error carrying SQLite's message, so callers check
 * no result codes.
 */
#include "server/SqlStatement.h"

#include <sqlite3.h>

#include <stdexcept>

SqlStatement::SqlStatement(sqlite3* db, std::string_view sql) : db_(db) {
  // The length is passed along, so the view needs no terminating zero.
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
    throw std::runtime_error(std::string("SQL does not compile: ") + sqlite3_errmsg(db));
  }
}

SqlStatement::~SqlStatement() { sqlite3_finalize(stmt_); }

SqlStatement& SqlStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go once Bind returns.
  if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
    throw std::runtime_error(std::string("SQL bind failed: ") + sqlite3_errmsg(db_));
  }
  return *this;
}

SqlStatement& SqlStatement::Bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) {
    throw std::runtime_error(std::string("SQL bind failed: ") + sqlite3_errmsg(db_));
  }
  return *this;
}

bool SqlStatement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw std::runtime_error(std::string("SQL step failed: ") + sqlite3_errmsg(db_));
}

void SqlStatement::Run() {
  while (Step()) {
  }
}

std::int64_t SqlStatement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string SqlStatement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  // A NULL column reads as an empty string.
  if (text == nullptr) return {};
  return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}
