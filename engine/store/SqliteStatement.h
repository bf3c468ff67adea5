#pragma once

#include <cstdint>
#include <string_view>

#include "engine/store/SqliteConnection.h"

struct sqlite3_stmt;

namespace engine::store {

// One prepared statement, kept for the life of its connection; values are always bound, never spliced.
class SqliteStatement {
 public:
  // Resets the statement and clears its bindings when it goes out of scope, so that no read stays open
  // (an unfinished statement would hold back the commit of every write on the connection).
  class ResetOnExit {
   public:
    explicit ResetOnExit(SqliteStatement& statement) : _statement(statement) {}
    ~ResetOnExit() { _statement.Reset(); }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

   private:
    SqliteStatement& _statement;
  };

  // Prepares sql on the connection; throws SqliteError when it does not compile.
  SqliteStatement(const SqliteConnection& connection, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Binds text to the 1-based parameter; the text must stay alive until the statement is reset.
  void Bind(int index, std::string_view text);
  // Binds an integer to the 1-based parameter.
  void Bind(int index, std::int64_t value);
  // Runs to the next row: true when a row is ready, false when done; throws SqliteError on failure.
  bool Step();

  // The SQLite storage class (SQLITE_INTEGER, SQLITE_TEXT, ...) of a column of the current row.
  int ColumnType(int column) const;
  // An integer column of the current row.
  std::int64_t ColumnInt64(int column) const;
  // A text column of the current row, valid until the next step or reset.
  std::string_view ColumnText(int column) const;

 private:
  void Reset();

  const SqliteConnection& _connection;
  const char* _sql;
  sqlite3_stmt* _handle = nullptr;
};

}  // namespace engine::store
