#pragma once

#include <cstdint>

namespace Brindle::Enums {

// The kind of skin the player can own and wear.
enum class SkinType : std::int32_t {
  Scanner = 0,
  Cart = 1,
};

}  // namespace Brindle::Enums
