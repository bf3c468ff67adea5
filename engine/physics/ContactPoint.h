#pragma once

#include "engine/core/Math.h"

namespace engine::physics {

// One point where two colliders touch, seen from the receiving collider.
struct ContactPoint {
  Vector3 Point{0, 0, 0};
  // Unit normal pointing from the other collider towards the receiving one.
  Vector3 Normal{0, 1, 0};
  // Distance between the surfaces along the normal; negative while they overlap.
  float Separation = 0;
};

}  // namespace engine::physics
