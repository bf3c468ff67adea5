/*
 * Wraps one prepared SQLite statement: a caller binds parameters, steps to a row, reads its
 * columns, and lets ResetOnExit make the statement ready for the next use. A failed prepare, bind
 * or step goes to the connection's Fail, which throws with the SQL text as the action.
 */
#include "engine/store/SqliteStatement.h"

#include <sqlite3.h>

namespace engine::store {

SqliteStatement::SqliteStatement(const SqliteConnection& connection, const char* sql)
    : _connection(connection), _sql(sql) {
  const int result =
      sqlite3_prepare_v3(connection.Handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &_handle, nullptr);
  // Throwing here skips the destructor, but nothing leaks because a failed prepare leaves the
  // handle null.
  if (result != SQLITE_OK) connection.Fail(result, sql);
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(_handle);
}

void SqliteStatement::Bind(int index, std::string_view text) {
  // An empty view may have no data pointer, and SQLite binds a null pointer as NULL rather than "".
  const char* data = text.data() ? text.data() : "";
  // SQLITE_STATIC makes SQLite keep the caller's pointer instead of a copy, hence the lifetime
  // rule on the text.
  const int result = sqlite3_bind_text64(_handle, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (result != SQLITE_OK) _connection.Fail(result, _sql);
}

void SqliteStatement::Bind(int index, std::int64_t value) {
  const int result = sqlite3_bind_int64(_handle, index, value);
  if (result != SQLITE_OK) _connection.Fail(result, _sql);
}

bool SqliteStatement::Step() {
  const int result = sqlite3_step(_handle);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  _connection.Fail(result, _sql);
}

int SqliteStatement::ColumnType(int column) const {
  return sqlite3_column_type(_handle, column);
}

std::int64_t SqliteStatement::ColumnInt64(int column) const {
  return sqlite3_column_int64(_handle, column);
}

std::string_view SqliteStatement::ColumnText(int column) const {
  const unsigned char* text = sqlite3_column_text(_handle, column);
  if (!text) return {};
  // The length is asked for after the text, since fetching the text may convert the value and
  // change its byte count.
  return {reinterpret_cast<const char*>(text),
          static_cast<std::size_t>(sqlite3_column_bytes(_handle, column))};
}

void SqliteStatement::Reset() {
  // The failure, if any, was already reported by Step.
  sqlite3_reset(_handle);
  sqlite3_clear_bindings(_handle);
}

}  // namespace engine::store
