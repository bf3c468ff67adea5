#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::app {

// How one run of the game is set up; filled from the command line.
struct ApplicationOptions {
  bool headless = true;
  float fixedDeltaTime = 1.0f / 60.0f;
  std::optional<std::int64_t> frames;
  std::optional<double> gameSeconds;
  std::uint64_t seed = 0;
  std::filesystem::path saveDirectory;
  std::filesystem::path dataDirectory;
  std::optional<std::filesystem::path> reportPath;
  std::string appVersion;
};

}  // namespace engine::app
