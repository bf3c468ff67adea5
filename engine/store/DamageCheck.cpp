#include "engine/store/DamageCheck.h"

#include <sqlite3.h>

#include <cstdint>
#include <fstream>
#include <string_view>
#include <system_error>

#include "engine/store/SqliteConnection.h"
#include "engine/store/SqliteError.h"
#include "engine/store/SqliteStatement.h"

namespace engine::store {

namespace {

constexpr std::string_view Magic("SQLite format 3\0", 16);
constexpr std::size_t HeaderSize = 100;

std::uintmax_t SizeOrZero(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  return error ? 0 : size;
}

std::optional<std::string> FindHeaderFault(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;  // missing, or unreadable: SQLite reports that
  std::string header(HeaderSize, '\0');
  in.read(header.data(), static_cast<std::streamsize>(header.size()));
  header.resize(static_cast<std::size_t>(in.gcount()));
  if (header.empty()) {
    // SQLite deletes a log it finds beside an empty file; a log with data here means the file lost its pages.
    const std::filesystem::path log = file.string() + "-wal";
    if (SizeOrZero(log) > 0) return "the file is empty but " + log.string() + " holds data";
    return std::nullopt;
  }
  if (header.size() < HeaderSize) return "the file is shorter than a database header";
  if (std::string_view(header).substr(0, Magic.size()) != Magic) return "the file is not an SQLite database";
  return std::nullopt;
}

bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The prefs table must be exactly what the store reads and writes: a text primary key, and a value column
// without type affinity, which would otherwise turn stored text such as "007" into a number.
std::optional<std::string> FindLayoutFault(const SqliteConnection& connection) {
  SqliteStatement kind(connection, "SELECT type FROM sqlite_schema WHERE name = 'prefs' COLLATE NOCASE");
  const SqliteStatement::ResetOnExit resetKind(kind);
  if (!kind.Step()) return std::nullopt;
  if (kind.ColumnText(0) != "table") return "prefs is a " + std::string(kind.ColumnText(0)) + ", not a table";

  SqliteStatement columns(connection,
                          "SELECT lower(name), upper(type), pk FROM pragma_table_info('prefs') ORDER BY cid");
  const SqliteStatement::ResetOnExit resetColumns(columns);
  const bool keyFits = columns.Step() && columns.ColumnText(0) == "key" && columns.ColumnText(1) == "TEXT" &&
                       columns.ColumnInt64(2) == 1;
  const bool valueFits = keyFits && columns.Step() && columns.ColumnText(0) == "value" &&
                         (columns.ColumnText(1).empty() || columns.ColumnText(1) == "BLOB") &&
                         columns.ColumnInt64(2) == 0;
  if (!valueFits || columns.Step()) return "the prefs table is not (key TEXT PRIMARY KEY, value)";
  return std::nullopt;
}

std::optional<std::string> FindContentFault(const std::filesystem::path& file) {
  SqliteConnection probe(file);
  // Closing must not fold a log into a damaged file: it is evidence and stays as found. (Reading a file
  // with a log does rebuild the -shm index, which holds nothing of its own.)
  probe.KeepLogOnClose();
  try {
    SqliteStatement check(probe, "PRAGMA quick_check");
    const SqliteStatement::ResetOnExit reset(check);
    if (!check.Step()) return "the integrity check gave no answer";
    if (check.ColumnText(0) != "ok") return "integrity check: " + std::string(check.ColumnText(0));
    return FindLayoutFault(probe);
  } catch (const SqliteError& error) {
    if (IsDamage(error.Code())) return sqlite3_errstr(error.Code());
    throw;
  }
}

}  // namespace

std::optional<std::string> FindDamage(const std::filesystem::path& file) {
  if (auto fault = FindHeaderFault(file)) return fault;
  return FindContentFault(file);
}

}  // namespace engine::store
