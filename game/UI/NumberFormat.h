#pragma once

#include <cstdint>
#include <string>

namespace Brindle::UI {

// How the screens write numbers for the player.
class NumberFormat {
 public:
  // Whole number with thousands separators: 12345 reads "12,345", -1200 reads "-1,200".
  static std::string Thousands(std::int64_t value);
  // A percentage taken to the nearest integer, a half going to the even neighbour: 62.5 reads "62%".
  static std::string Percent(double percentage);
};

}  // namespace Brindle::UI
