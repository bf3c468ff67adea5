#pragma once

#include <cstdint>
#include <functional>

namespace Brindle::Managers {

// Where the interior upgrades are reported: one call per track with the new level and that level's
// cost. The analytics outbox supplies these; an empty function reports nothing.
struct InteriorUpdationAnalytics {
  std::function<void(std::int32_t level, std::int32_t cost)> UpdateWallpaper;
  std::function<void(std::int32_t level, std::int32_t cost)> UpdateDecor;
  std::function<void(std::int32_t level, std::int32_t cost)> UpdateGoods;
};

}  // namespace Brindle::Managers
