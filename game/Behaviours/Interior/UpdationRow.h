#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Brindle::Behaviours {

// The upgrade row shown at a level. The level manager puts stray levels back in range right after
// they are stored, so a level outside the table shows the nearest row meanwhile instead of failing
// in the middle of that correction.
template <class Row>
const Row& UpdationRowAt(const std::vector<Row>& rows, std::int32_t level) {
  if (rows.empty()) throw std::invalid_argument("An upgrade table has no rows.");
  const auto last = static_cast<std::int32_t>(rows.size()) - 1;
  return rows[static_cast<std::size_t>(std::clamp(level, std::int32_t{0}, last))];
}

}  // namespace Brindle::Behaviours
