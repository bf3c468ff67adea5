#pragma once

#include <filesystem>

namespace engine::store {

// Renames a damaged store file, and its "-wal" and "-shm" companions, by appending ".corrupt-<unix seconds>"
// (plus "-<n>" when that is taken) so the evidence is kept together and never overwritten. Returns the new
// path of the file itself; throws StoreError when a rename fails.
std::filesystem::path MoveDamagedFileAside(const std::filesystem::path& file);

}  // namespace engine::store
