#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine::store {

// Why the file cannot serve as a store, or nothing when it can (a missing or empty file can). Looks at the
// bytes before SQLite does, so that a file SQLite would refuse leaves its companions untouched. Failures that
// say nothing about the contents, such as a lock held by another process, throw StoreError.
std::optional<std::string> FindDamage(const std::filesystem::path& file);

}  // namespace engine::store
