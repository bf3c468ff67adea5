#pragma once

#include <filesystem>
#include <string_view>

struct sqlite3;

namespace engine::store {

// Owns one read-write SQLite connection to a file; every failure throws SqliteError naming the file.
class SqliteConnection {
 public:
  // Opens (creating when missing) the file; throws when it cannot be opened for writing.
  explicit SqliteConnection(std::filesystem::path file);
  ~SqliteConnection();
  // Takes over the other's handle; the other is left closed.
  SqliteConnection(SqliteConnection&& other) noexcept;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  // Runs SQL that returns no rows.
  void Execute(const char* sql);
  // Whether the file was deleted or renamed since it was opened, so writes would land nowhere.
  bool HasMoved() const;
  // Closing then leaves the write-ahead log as it is instead of folding it into the file.
  void KeepLogOnClose();
  // Throws SqliteError for code, with what was being done and SQLite's own message.
  [[noreturn]] void Fail(int code, std::string_view action) const;

  // The raw handle, for statements.
  sqlite3* Handle() const { return _handle; }
  // The file this connection is open on.
  const std::filesystem::path& File() const { return _file; }

 private:
  std::filesystem::path _file;
  sqlite3* _handle = nullptr;
};

}  // namespace engine::store
