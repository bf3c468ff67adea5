#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/ReplayFile.h"
#include "engine/services/AdSettings.h"

namespace engine::app {

// Where frames go: nowhere (no GPU, no SDL video), an offscreen GL context (no display needed),
// or a desktop window.
enum class DisplayMode { Headless, Offscreen, Window };

// How one run of the game is set up; filled from the command line.
struct ApplicationOptions {
  DisplayMode display = DisplayMode::Headless;
  float fixedDeltaTime = 1.0f / 60.0f;
  std::optional<std::int64_t> frames;
  std::optional<double> gameSeconds;
  std::uint64_t seed = 0;
  std::filesystem::path saveDirectory;
  std::filesystem::path dataDirectory;
  std::optional<std::filesystem::path> reportPath;
  // A PNG of the last frame drawn, written at the end of the run (not headless).
  std::optional<std::filesystem::path> screenshotPath;
  std::string appVersion;
  // The local wall clock at start (--now); the real clock when absent.
  std::optional<std::chrono::system_clock::time_point> now;
  // Scripted input (--script) and seeded random pointer events (--monkey).
  std::optional<std::filesystem::path> scriptPath;
  std::optional<int> monkeyEvents;
  // How the house ads behave (--ads).
  services::AdSettings ads;
  // Where the run is written down for replaying (--record).
  std::optional<std::filesystem::path> recordPath;
  // A recorded run whose input this run plays back (--replay), instead of any other input.
  std::optional<ReplayFile> replay;
};

}  // namespace engine::app
