#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace engine {

// Keeps a list of records from growing without bound over a long run: once it holds twice `kept`
// entries, the oldest are dropped down to the newest `kept`. Each append stays amortised constant.
template <class T>
void KeepRecent(std::vector<T>& records, std::size_t kept) {
  if (records.size() < 2 * kept) return;
  records.erase(records.begin(), std::prev(records.end(), static_cast<std::ptrdiff_t>(kept)));
}

}  // namespace engine
