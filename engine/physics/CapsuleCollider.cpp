/*
 * Turns a capsule's scaled radius and whole length into the matching Bullet shape for its axis.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/AxisScale.h"

namespace engine::physics {

// At scale 1, radius 0.5 and height 2 leave a straight part of 1; height 0.8 would leave -0.2,
// which is held at 0 and gives a sphere.
std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
  const detail::AxisScale axisScale(scale, GetAxis());
  const float radius = std::abs(GetRadius()) * axisScale.Across;
  // Bullet's height is the straight part between the caps.
  const float straight = std::max(0.0f, std::abs(GetHeight()) * axisScale.Along - 2 * radius);
  switch (GetAxis()) {
    case ShapeAxis::X:
      return std::make_unique<btCapsuleShapeX>(radius, straight);
    case ShapeAxis::Z:
      return std::make_unique<btCapsuleShapeZ>(radius, straight);
    case ShapeAxis::Y:
      break;
  }
  return std::make_unique<btCapsuleShape>(radius, straight);
}

}  // namespace engine::physics
