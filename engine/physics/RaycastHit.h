#pragma once

#include "engine/core/Math.h"

namespace engine::physics {

class Collider;

// The first collider a ray met, where, and how far along the ray.
struct RaycastHit {
  Collider* HitCollider = nullptr;
  Vector3 Point{0, 0, 0};
  // Unit surface normal at the hit, facing the ray's origin side.
  Vector3 Normal{0, 1, 0};
  float Distance = 0;
};

}  // namespace engine::physics
