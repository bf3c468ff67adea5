/*
 * Looks up one prefs row through a read-only SQLite connection that lives only for the call.
 */
#include "StoredPrefs.h"

#include <sqlite3.h>

#include <stdexcept>

namespace gamedata {

std::optional<StoredValue> ReadStored(const std::filesystem::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails, so it is closed on this path too.
    sqlite3_close(db);
    throw std::runtime_error("cannot open " + file.string());
  }
  sqlite3_stmt* statement = nullptr;
  // typeof sees the uncast column, so a number still reports "integer" although its text is
  // returned.
  if (sqlite3_prepare_v2(db, "SELECT CAST(value AS TEXT), typeof(value) FROM prefs WHERE key = ?", -1,
                         &statement, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    throw std::runtime_error("cannot query " + file.string());
  }
  sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  std::optional<StoredValue> value;
  if (sqlite3_step(statement) == SQLITE_ROW) {
    // The column text belongs to the statement, so it is copied into strings before finalize frees
    // it.
    value = StoredValue{reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                        reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))};
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

}  // namespace gamedata
