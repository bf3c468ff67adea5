#pragma once

#include <cstdint>
#include <functional>

namespace Brindle::Managers {

// Where the interior upgrades are reported: one call per track with the new level, that level's cost
// and whether coins paid it (or a rewarded ad). The analytics outbox supplies these; an empty function
// reports nothing.
struct InteriorUpdationAnalytics {
  using Report = std::function<void(std::int32_t level, std::int32_t cost, bool paidWithCoins)>;
  Report UpdateWallpaper;
  Report UpdateDecor;
  Report UpdateGoods;
};

}  // namespace Brindle::Managers
