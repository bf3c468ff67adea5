/*
 * Keeps integers and text under string keys in the prefs table of one SQLite file. Open checks the
 * place, moves a damaged file aside and then constructs the store, which prepares its statements
 * once. The methods share these statements, so each use is guarded by a ResetOnExit that leaves
 * the statement ready for the next call. Writes end in Commit, which records the first failure in
 * _writeFailure; after that the setters and deletes throw StoreWriteError, while the read methods
 * do not consult it.
 */
#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/DamageCheck.h"
#include "engine/store/MoveAside.h"
#include "engine/store/SqliteError.h"

namespace engine::store {

namespace {

constexpr const char* SelectSql = "SELECT value FROM prefs WHERE key = ?1";
// Here excluded.value is the value that the insert tried to store, so an existing key takes the
// new one.
constexpr const char* UpsertSql =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* DeleteSql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* DeleteAllSql = "DELETE FROM prefs";
constexpr const char* SelectAllSql = "SELECT key, value FROM prefs ORDER BY key";

// The store must be able to write where it lives before anything there is judged or moved.
void RequireWritablePlace(const std::filesystem::path& file) {
  const std::filesystem::path directory = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(directory, error);
  const std::string name = "the store directory " + directory.string();
  // Tested before error because a missing path may set error as well, and this message is the
  // clearer one.
  if (status.type() == std::filesystem::file_type::not_found) throw StoreError(name + " does not exist");
  if (error) throw StoreError(name + " cannot be reached: " + error.message());
  if (!std::filesystem::is_directory(status)) throw StoreError(name + " is not a directory");
  // Write and search permission on the directory itself are needed because SQLite creates its -wal
  // and -shm files beside the database.
  if (::access(directory.c_str(), W_OK | X_OK) != 0) {
    throw StoreError(name + " cannot be written: " + std::strerror(errno));
  }
  const std::filesystem::file_status fileStatus = std::filesystem::status(file, error);
  // A missing file is accepted, since a new store starts that way.
  if (!std::filesystem::exists(fileStatus)) return;
  if (!std::filesystem::is_regular_file(fileStatus)) {
    throw StoreError("the store " + file.string() + " is not a regular file");
  }
  if (::access(file.c_str(), R_OK | W_OK) != 0) {
    throw StoreError("the store " + file.string() + " cannot be written: " + std::strerror(errno));
  }
}

SqliteConnection OpenConfigured(const std::filesystem::path& file) {
  SqliteConnection connection(file);
  {
    SqliteStatement mode(connection, "PRAGMA journal_mode=WAL");
    const SqliteStatement::ResetOnExit reset(mode);
    // When SQLite cannot switch the journal mode it may answer with the mode still in force
    // instead of an error, so the reply has to be compared.
    if (!mode.Step() || mode.ColumnText(0) != "wal") {
      throw StoreError("the store " + file.string() + " cannot use write-ahead logging");
    }
  }
  // In write-ahead mode FULL syncs the log at each commit; with NORMAL the latest commits could be
  // lost in a power cut.
  connection.Execute("PRAGMA synchronous=FULL");
  // The table must exist before the constructor prepares its statements, as SQLite refuses to
  // prepare a statement on an unknown table. The value column has no declared type, so integers
  // and text are stored as they were bound.
  connection.Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  return connection;
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& file) {
  RequireWritablePlace(file);
  // Damage is looked for and moved away before the constructor opens the file, so the new
  // connection starts on a fresh file rather than holding the damaged one.
  if (const std::optional<std::string> damage = FindDamage(file)) {
    const std::filesystem::path movedTo = MoveDamagedFileAside(file);
    Log::Warning("store " + file.string() + " is not a usable database (" + *damage + "); moved it to " +
                 movedTo.string() + " and started an empty store");
  }
  return std::unique_ptr<KeyValueStore>(new KeyValueStore(file));
}

// The statements are prepared on _connection, so the class must declare it before them: C++
// initialises members in declaration order, whatever the order of this list, and destroys them in
// reverse.
KeyValueStore::KeyValueStore(const std::filesystem::path& file)
    : _connection(OpenConfigured(file)),
      _select(_connection, SelectSql),
      _upsert(_connection, UpsertSql),
      _delete(_connection, DeleteSql),
      _deleteAll(_connection, DeleteAllSql),
      _selectAll(_connection, SelectAllSql) {}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  const SqliteStatement::ResetOnExit reset(_select);
  _select.Bind(1, key);
  if (!_select.Step() || _select.ColumnType(0) != SQLITE_INTEGER) return fallback;
  // Integers are stored in 64 bits, so a larger one is clamped rather than cut: 3000000000 reads
  // as 2147483647.
  return static_cast<int>(std::clamp<std::int64_t>(_select.ColumnInt64(0), std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const SqliteStatement::ResetOnExit reset(_select);
  _select.Bind(1, key);
  if (!_select.Step() || _select.ColumnType(0) != SQLITE_TEXT) return std::string(fallback);
  // Copied here because SQLite's column memory lasts only until the statement is stepped or reset.
  return std::string(_select.ColumnText(0));
}

void KeyValueStore::SetInt(std::string_view key, int value) {
  // Checked before Holds, whose early return would otherwise report success on a store that has
  // already failed.
  if (_writeFailure) throw StoreWriteError(*_writeFailure);
  // Holds has reset _select by the time it returns, so its read is over before the upsert starts.
  if (Holds(key, std::int64_t{value})) return;
  const SqliteStatement::ResetOnExit reset(_upsert);
  _upsert.Bind(1, key);
  _upsert.Bind(2, std::int64_t{value});
  Commit(_upsert);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  if (_writeFailure) throw StoreWriteError(*_writeFailure);
  if (Holds(key, value)) return;
  const SqliteStatement::ResetOnExit reset(_upsert);
  _upsert.Bind(1, key);
  _upsert.Bind(2, value);
  Commit(_upsert);
}

// A value already stored is on disk: writing it again would only cost a sync.
bool KeyValueStore::Holds(std::string_view key, std::int64_t value) const {
  const SqliteStatement::ResetOnExit reset(_select);
  _select.Bind(1, key);
  // The type must match too: a stored text "5" is not the integer 5, so SetInt replaces it.
  return _select.Step() && _select.ColumnType(0) == SQLITE_INTEGER && _select.ColumnInt64(0) == value;
}

bool KeyValueStore::Holds(std::string_view key, std::string_view value) const {
  const SqliteStatement::ResetOnExit reset(_select);
  _select.Bind(1, key);
  return _select.Step() && _select.ColumnType(0) == SQLITE_TEXT && _select.ColumnText(0) == value;
}

bool KeyValueStore::HasKey(std::string_view key) const {
  const SqliteStatement::ResetOnExit reset(_select);
  _select.Bind(1, key);
  // A row of another type counts as well, so GetInt can still return its fallback for a key
  // reported here.
  return _select.Step();
}

void KeyValueStore::DeleteKey(std::string_view key) {
  const SqliteStatement::ResetOnExit reset(_delete);
  _delete.Bind(1, key);
  // An absent key also goes through Commit, so a moved file is noticed even when no row is
  // deleted.
  Commit(_delete);
}

void KeyValueStore::DeleteAll() {
  const SqliteStatement::ResetOnExit reset(_deleteAll);
  Commit(_deleteAll);
}

std::map<std::string, KeyValueStore::Value> KeyValueStore::All() const {
  std::map<std::string, Value> values;
  const SqliteStatement::ResetOnExit reset(_selectAll);
  while (_selectAll.Step()) {
    std::string key(_selectAll.ColumnText(0));
    switch (_selectAll.ColumnType(1)) {
      case SQLITE_INTEGER:
        // Keeps the full 64 bits, where GetInt would clamp.
        values.emplace(std::move(key), _selectAll.ColumnInt64(1));
        break;
      case SQLITE_TEXT:
        values.emplace(std::move(key), std::string(_selectAll.ColumnText(1)));
        break;
      default:
        // Only another tool writes other types; the report has no form for them.
        Log::Warning("store " + Path().string() + ": key " + key +
                     " holds neither an integer nor text; left out");
    }
  }
  return values;
}

// Runs a bound write and makes sure that it reached the file still found under the store's path.
// An SqliteError and a moved file end the same way, with the cause kept in _writeFailure and
// thrown.
void KeyValueStore::Commit(SqliteStatement& statement) {
  if (_writeFailure) throw StoreWriteError(*_writeFailure);
  std::string cause;
  try {
    // No transaction is opened around the statement, so SQLite commits it as part of this step.
    statement.Step();
    // A deleted or renamed file still takes writes through the open handle, but they would be lost.
    if (!_connection.HasMoved()) return;
    cause = "it was deleted or renamed while open";
  } catch (const SqliteError& error) {
    cause = error.Cause();
  }
  // Later writes are refused too: after a lost one, the save would hold a mix no run ever had.
  _writeFailure = "the save " + Path().string() + " cannot be written: " + cause;
  throw StoreWriteError(*_writeFailure);
}

}  // namespace engine::store
