#include "engine/physics/CylinderCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/AxisScale.h"

namespace engine::physics {

void CylinderCollider::SetRadius(float radius) {
  if (_radius == radius) return;
  _radius = radius;
  Refresh();
}

void CylinderCollider::SetHeight(float height) {
  if (_height == height) return;
  _height = height;
  Refresh();
}

void CylinderCollider::SetAxis(ShapeAxis axis) {
  if (_axis == axis) return;
  _axis = axis;
  Refresh();
}

std::unique_ptr<btCollisionShape> CylinderCollider::BuildShape(const Vector3& scale) const {
  const detail::AxisScale axisScale(scale, _axis);
  const float radius = std::abs(_radius) * axisScale.Across;
  const float halfLength = std::abs(_height) * axisScale.Along * 0.5f;
  switch (_axis) {
    case ShapeAxis::X:
      return std::make_unique<btCylinderShapeX>(btVector3(halfLength, radius, radius));
    case ShapeAxis::Z:
      return std::make_unique<btCylinderShapeZ>(btVector3(radius, radius, halfLength));
    case ShapeAxis::Y:
      break;
  }
  return std::make_unique<btCylinderShape>(btVector3(radius, halfLength, radius));
}

}  // namespace engine::physics
