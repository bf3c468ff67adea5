/*
 * Wraps one SQLite connection and turns SQLite's error codes into exceptions.
 */
#include "RawDatabase.h"

#include <sqlite3.h>

#include <stdexcept>

RawDatabase::RawDatabase(const std::filesystem::path& file) {
  if (sqlite3_open(file.c_str(), &_handle) != SQLITE_OK) {
    // Copied before closing, because the message belongs to the handle. The handle needs closing
    // here since a throwing constructor never reaches the destructor.
    const std::string message = sqlite3_errmsg(_handle);
    sqlite3_close(_handle);
    throw std::runtime_error("cannot open " + file.string() + ": " + message);
  }
}

RawDatabase::~RawDatabase() {
  sqlite3_close(_handle);
}

void RawDatabase::Execute(const std::string& sql) {
  if (sqlite3_exec(_handle, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sql + ": " + sqlite3_errmsg(_handle));
  }
}

std::string RawDatabase::QueryText(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(_handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sql + ": " + sqlite3_errmsg(_handle));
  }
  std::string text;
  const int result = sqlite3_step(statement);
  // A NULL column yields a null pointer, so it returns "" just as a missing row does.
  if (result == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
    text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  // Finalized before the throw so that the statement is released on both paths.
  sqlite3_finalize(statement);
  if (result != SQLITE_ROW && result != SQLITE_DONE)
    throw std::runtime_error(sql + ": " + sqlite3_errstr(result));
  return text;
}
