#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The components whose per-frame hooks run (live and started), kept in the order they were added to the
// scene, so a frame pass visits only them and still in that order. Components may join or leave while
// a pass runs: the pass then goes on after the last one it visited, as a walk over every component would.
class RunningComponents {
 public:
  // Each component gets the next order as it is added to the scene; it never changes.
  std::uint64_t NextOrder() { return ++_lastOrder; }
  // Brings the component in or out, as its hooks should run or not.
  void Refresh(Component& component, bool running);
  // Calls visit on each running component added before the pass began, in order.
  template <class Visit>
  void ForEach(Visit visit);
  void Clear() { _running.clear(); }

 private:
  std::size_t FirstAfter(std::uint64_t order) const;

  std::vector<Component*> _running;
  std::uint64_t _lastOrder = 0;
  std::uint64_t _changes = 0;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class Visit>
void RunningComponents::ForEach(Visit visit) {
  const std::uint64_t end = _lastOrder;
  std::uint64_t changes = _changes;
  std::uint64_t visited = 0;
  for (std::size_t i = 0;;) {
    if (changes != _changes) {
      i = FirstAfter(visited);
      changes = _changes;
    }
    if (i >= _running.size()) return;
    Component* component = _running[i++];
    if (component->_order > end) return;
    visited = component->_order;
    visit(*component);
  }
}

}  // namespace engine
