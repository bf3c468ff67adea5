#pragma once

#include <cstdint>

namespace Brindle::Enums {

// The state of a curling jackpot stage, in the order a throw passes through them.
enum class CurlingJackpotStateType : std::int32_t {
  BeforeInGame = 0,
  CameraTweening = 1,
  WaitingInput = 2,
  Pulling = 3,
  Moving = 4,
  WallCollided = 5,
  AlmostStopped = 6,
  Stopped = 7,
  Finished = 8,
};

}  // namespace Brindle::Enums
