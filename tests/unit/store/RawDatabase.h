#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

// A plain SQLite connection, to look at or shape a store file the way another tool would.
class RawDatabase {
 public:
  // Opens (creating when missing) the file through the default VFS.
  explicit RawDatabase(const std::filesystem::path& file);
  ~RawDatabase();
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;

  // Runs statements; throws std::runtime_error with SQLite's message on failure.
  void Execute(const std::string& sql);
  // The first column of the first row as text ("" when there is no row).
  std::string QueryText(const std::string& sql);

 private:
  sqlite3* _handle = nullptr;
};
