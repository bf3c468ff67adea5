#pragma once

#include "engine/core/Math.h"

namespace engine::render {

// A half-line in world space; direction has unit length.
struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};

  // The point at a distance along the ray.
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine::render
