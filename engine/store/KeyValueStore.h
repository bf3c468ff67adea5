#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/store/SqliteConnection.h"
#include "engine/store/SqliteStatement.h"
#include "engine/store/StoreError.h"
#include "engine/store/StoreWriteError.h"

namespace engine::store {

// The player's persistent state: keys with integer or text values in one SQLite file, table
// prefs(key TEXT PRIMARY KEY, value). Every write is committed and synced to disk before it returns.
class KeyValueStore {
 public:
  using Value = std::variant<std::int64_t, std::string>;

  // Opens or creates the store. A file that is not a usable store is moved aside as
  // "<file name>.corrupt-<unix seconds>" with its -wal/-shm, a warning is logged and an empty store starts.
  // Throws StoreError, moving nothing, when the directory is missing or not writable or the file cannot be
  // opened for writing.
  static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);

  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // The stored integer, clamped to int; fallback when the key is missing or holds text.
  int GetInt(std::string_view key, int fallback) const;
  // The stored text; fallback when the key is missing or holds an integer.
  std::string GetString(std::string_view key, std::string_view fallback) const;
  // Stores an integer under the key, replacing any value; on disk when it returns. Every write throws
  // StoreWriteError, leaving the store as it was, when it cannot be made, and so does every write after it.
  void SetInt(std::string_view key, int value);
  // Stores text under the key, replacing any value; on disk when it returns.
  void SetString(std::string_view key, std::string_view value);
  // Whether the key holds a value.
  bool HasKey(std::string_view key) const;
  // Removes the key; nothing happens when it is missing.
  void DeleteKey(std::string_view key);
  // Removes every key.
  void DeleteAll();
  // Every stored integer and text value by key, for the run report.
  std::map<std::string, Value> All() const;
  // The store's file.
  const std::filesystem::path& Path() const { return _connection.File(); }
  // The first failed write, as one line naming the store and the cause; nothing while every write held.
  const std::optional<std::string>& WriteFailure() const { return _writeFailure; }

 private:
  explicit KeyValueStore(const std::filesystem::path& file);

  bool Holds(std::string_view key, std::int64_t value) const;
  bool Holds(std::string_view key, std::string_view value) const;
  void Commit(SqliteStatement& statement);

  SqliteConnection _connection;
  // Statements belong to the connection: declared after it, so they are finalized first.
  mutable SqliteStatement _select;
  SqliteStatement _upsert;
  SqliteStatement _delete;
  SqliteStatement _deleteAll;
  mutable SqliteStatement _selectAll;
  std::optional<std::string> _writeFailure;
};

}  // namespace engine::store
