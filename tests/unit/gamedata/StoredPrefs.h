#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace gamedata {

// A value of the prefs table as SQLite itself holds it: its text and its storage class.
struct StoredValue {
  std::string text;
  std::string type;  // "integer" or "text"
  friend bool operator==(const StoredValue&, const StoredValue&) = default;
};

// The row of key in the store file, read straight from the database; none when the key is absent.
std::optional<StoredValue> ReadStored(const std::filesystem::path& file, const std::string& key);

}  // namespace gamedata
