#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace engine::ui {

// An axis-aligned rectangle from its lower-left corner to its upper-right one (y up).
struct Rect {
  Vector2 min{0, 0};
  Vector2 max{0, 0};

  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vector2 Size() const { return max - min; }
  Vector2 Center() const { return (min + max) * 0.5f; }
  // True when the point lies inside or on the edge.
  bool Contains(Vector2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  // True when the rectangle covers some area.
  bool HasArea() const { return Width() > 0 && Height() > 0; }
  // The overlap of two rectangles; it has no area when they do not meet.
  static Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine::ui
