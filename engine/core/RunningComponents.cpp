/*
 * Keeps the list sorted by each component's fixed order number, so a binary search finds both the
 * place to insert or erase and the point where an interrupted pass goes on.
 */
#include "engine/core/RunningComponents.h"

#include <algorithm>

namespace engine {

void RunningComponents::Refresh(Component& component, bool running) {
  if (component._running == running) return;
  component._running = running;
  const auto at = std::lower_bound(_running.begin(), _running.end(), component._order,
                                   [](const Component* c, std::uint64_t order) { return c->_order < order; });
  if (running) {
    _running.insert(at, &component);
  } else {
    _running.erase(at);
  }
  // Tells a ForEach in progress that its index may be stale, so it looks up its place again.
  ++_changes;
}

std::size_t RunningComponents::FirstAfter(std::uint64_t order) const {
  const auto at = std::lower_bound(_running.begin(), _running.end(), order + 1,
                                   [](const Component* c, std::uint64_t after) { return c->_order < after; });
  return static_cast<std::size_t>(at - _running.begin());
}

}  // namespace engine
