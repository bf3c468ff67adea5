#pragma once

#include <filesystem>
#include <string_view>

namespace engine::services {

// Replaces file with content all at once: written and synced beside it under a name of its own, then
// renamed over it, so a crash leaves either the old or the new file. Throws std::runtime_error and leaves
// file untouched when any step fails, or when something other than a regular file is at its path.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

}  // namespace engine::services
