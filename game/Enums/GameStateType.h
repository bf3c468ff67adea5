#pragma once

#include <cstdint>

namespace Brindle::Enums {

// The state of a checkout scanning stage.
enum class GameStateType : std::int32_t {
  None = 0,
  Holding = 1,
  Scanning = 2,
  SceneTransition = 3,
};

}  // namespace Brindle::Enums
