#include "engine/store/SqliteConnection.h"

#include <sqlite3.h>

#include <cstring>
#include <string>
#include <utility>

#include "engine/store/SqliteError.h"

namespace engine::store {

namespace {

// Long enough to ride out another connection's checkpoint, short enough not to hang the game.
constexpr int BusyTimeoutMilliseconds = 2000;

}  // namespace

SqliteConnection::SqliteConnection(std::filesystem::path file) : _file(std::move(file)) {
  const int opened =
      sqlite3_open_v2(_file.c_str(), &_handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (opened != SQLITE_OK) {
    const SqliteError error(opened, "cannot open the store " + _file.string() + ": " +
                                        (_handle ? sqlite3_errmsg(_handle) : sqlite3_errstr(opened)));
    sqlite3_close(_handle);
    throw error;
  }
  sqlite3_extended_result_codes(_handle, 1);
  sqlite3_busy_timeout(_handle, BusyTimeoutMilliseconds);
  // SQLite silently falls back to read-only for a write-protected file; every write would then fail later.
  if (sqlite3_db_readonly(_handle, "main") == 1) {
    sqlite3_close(_handle);
    throw SqliteError(SQLITE_READONLY, "the store " + _file.string() + " is read-only");
  }
}

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : _file(std::move(other._file)), _handle(std::exchange(other._handle, nullptr)) {}

SqliteConnection::~SqliteConnection() {
  sqlite3_close(_handle);
}

void SqliteConnection::Execute(const char* sql) {
  const int result = sqlite3_exec(_handle, sql, nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) Fail(result, sql);
}

bool SqliteConnection::HasMoved() const {
  int moved = 0;
  const int result = sqlite3_file_control(_handle, "main", SQLITE_FCNTL_HAS_MOVED, &moved);
  if (result != SQLITE_OK) Fail(result, "checking that the file is still in place");
  return moved != 0;
}

void SqliteConnection::KeepLogOnClose() {
  const int result = sqlite3_db_config(_handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (result != SQLITE_OK) Fail(result, "keeping the log on close");
}

void SqliteConnection::Fail(int code, std::string_view action) const {
  std::string cause = sqlite3_errmsg(_handle);
  // SQLite's text for a failed write ("disk I/O error") hides what the system said ("File too large").
  if (const int systemError = sqlite3_system_errno(_handle); systemError != 0) {
    cause += std::string(" (") + std::strerror(systemError) + ")";
  }
  throw SqliteError(code, "store " + _file.string() + ": " + std::string(action) + ": " + cause, cause);
}

}  // namespace engine::store
