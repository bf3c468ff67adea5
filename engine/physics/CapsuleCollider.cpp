#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/AxisScale.h"

namespace engine::physics {

void CapsuleCollider::SetRadius(float radius) {
  if (_radius == radius) return;
  _radius = radius;
  Refresh();
}

void CapsuleCollider::SetHeight(float height) {
  if (_height == height) return;
  _height = height;
  Refresh();
}

void CapsuleCollider::SetAxis(ShapeAxis axis) {
  if (_axis == axis) return;
  _axis = axis;
  Refresh();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
  const detail::AxisScale axisScale(scale, _axis);
  const float radius = std::abs(_radius) * axisScale.Across;
  // Bullet's height is the straight part between the caps.
  const float straight = std::max(0.0f, std::abs(_height) * axisScale.Along - 2 * radius);
  switch (_axis) {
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
