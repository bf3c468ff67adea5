#include "game/UI/NumberFormat.h"

#include <cmath>

namespace Brindle::UI {

std::string NumberFormat::Thousands(std::int64_t value) {
  // Through the unsigned magnitude, so the most negative value has a magnitude too.
  const bool negative = value < 0;
  std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string grouped;
  for (std::size_t index = 0; index < digits.size(); ++index) {
    if (index > 0 && (digits.size() - index) % 3 == 0) grouped += ',';
    grouped += digits[index];
  }
  return negative ? "-" + grouped : grouped;
}

std::string NumberFormat::Percent(double percentage) {
  // std::nearbyint rounds in the default mode, to nearest with ties to even.
  return std::to_string(static_cast<long long>(std::nearbyint(percentage))) + "%";
}

}  // namespace Brindle::UI
