#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Brindle::Enums {

// The kind of mini-game a stage plays. The numbers are the authored mini-game column of the stage
// table, so they never change; Gathering and Wiping really are 1101 and 1201.
enum class MiniGameStateType : std::int32_t {
  Scanning = 1001,
  // Scanning with a VIP customer; a stage of this kind is a VIP stage.
  ScanningVIP = 1002,
  Curling = 2001,
  Sorting = 3001,
  Shelving = 3002,
  Stacking = 4001,
  Collecting = 5001,
  Distributing = 6001,
  Catching = 7001,
  Matching = 8001,
  Aligning = 9001,
  Gathering = 1101,
  Wiping = 1201,
};

// The kind's member name ("ScanningVIP"), or nothing for a number that is no kind.
std::optional<std::string_view> MiniGameStateName(MiniGameStateType kind);

}  // namespace Brindle::Enums
