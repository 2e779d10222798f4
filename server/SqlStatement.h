#pragma once
// One prepared SQLite statement, finalised with the object. Values only ever reach SQL through
// Bind, never through the statement's text.
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class SqlStatement {
 public:
  // Throws std::runtime_error with SQLite's message when the text does not compile.
  SqlStatement(sqlite3* db, std::string_view sql);
  ~SqlStatement();
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

  // Parameters count from 1, as SQLite numbers them.
  SqlStatement& Bind(int index, std::string_view text);
  SqlStatement& Bind(int index, std::int64_t value);

  // True while a row is ready, false once done; throws std::runtime_error on an error.
  bool Step();
  // Runs a statement that returns no rows.
  void Run();

  std::int64_t Int(int column) const;
  std::string Text(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};
