#include "engine/store/MoveAside.h"

#include <array>
#include <chrono>
#include <string>
#include <system_error>

#include "engine/store/StoreError.h"

namespace engine::store {

namespace {

// The log, its index, then the file itself: everything that is evidence, in the order it moves.
constexpr std::array<const char*, 3> EvidenceEndings = {"-wal", "-shm", ""};
// Beyond this many taken names something other than a clash is wrong.
constexpr int MaxNameAttempts = 1000;

std::filesystem::path WithEnding(const std::filesystem::path& file, const std::string& ending) {
  return file.string() + ending;
}

bool Taken(const std::filesystem::path& path) {
  std::error_code error;
  // A dangling link or an unreadable entry still counts as taken.
  return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

std::string FreeSuffix(const std::filesystem::path& file) {
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  const std::string base = ".corrupt-" + std::to_string(seconds.count());
  for (int attempt = 0; attempt < MaxNameAttempts; ++attempt) {
    const std::string suffix = attempt == 0 ? base : base + "-" + std::to_string(attempt);
    bool free = true;
    for (const char* ending : EvidenceEndings) free = free && !Taken(WithEnding(file, ending + suffix));
    if (free) return suffix;
  }
  throw StoreError("no free name to move the damaged store " + file.string() + " aside");
}

}  // namespace

std::filesystem::path MoveDamagedFileAside(const std::filesystem::path& file) {
  const std::string suffix = FreeSuffix(file);
  // Companions go first: SQLite deletes a log it finds beside an empty file, so one left behind is lost.
  for (const char* ending : EvidenceEndings) {
    const std::filesystem::path from = WithEnding(file, ending);
    if (*ending != '\0' && !Taken(from)) continue;
    const std::filesystem::path to = WithEnding(from, suffix);
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) {
      throw StoreError("cannot move " + from.string() + " aside to " + to.string() + ": " + error.message());
    }
  }
  return WithEnding(file, suffix);
}

}  // namespace engine::store
