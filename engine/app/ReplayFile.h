#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/services/AdSettings.h"
#include "engine/store/KeyValueStore.h"

namespace engine::app {

// A replay file that cannot be read or is damaged; the message names the file and the line.
class ReplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A script's click on a named button, which goes past the input state.
struct ButtonClick {
  std::string name;
};

// The screen (window) changed size.
struct ScreenSize {
  int width = 0;
  int height = 0;
};

// The length of a frame that did not last the fixed frame time (a window follows the wall clock).
struct FrameTime {
  float seconds = 0;
};

// What happened in which frame (Time::frameCount while the frame runs).
struct ReplayEvent {
  std::int64_t frame = 0;
  std::variant<input::InputEvent, ButtonClick, ScreenSize, FrameTime> what;
};

// A recorded run: what it started from and every input in order, as one text file of lines.
struct ReplayFile {
  std::string version;
  std::string masterDataDigest;
  std::uint64_t seed = 0;
  float fixedDeltaTime = 0;
  std::chrono::system_clock::time_point now;
  services::AdSettings ads;
  ScreenSize screen;
  // The starting save's stored values.
  std::map<std::string, store::KeyValueStore::Value> save;
  std::vector<ReplayEvent> events;
  // How many frames the run lasted.
  std::int64_t frames = 0;

  // Reads a file; ReplayError naming the line on anything damaged, missing or out of order.
  static ReplayFile Load(const std::filesystem::path& file);
  std::string Text() const;
  // One line saying what differs from this build and its master data, or nothing when both match.
  std::optional<std::string> Mismatch(std::string_view buildVersion, std::string_view dataDigest) const;
};

}  // namespace engine::app
