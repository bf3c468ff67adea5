/*
 * Turns a cylinder's scaled radius and height into the matching Bullet shape, putting the length
 * in the component of its axis.
 */
#include "engine/physics/CylinderCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/AxisScale.h"

namespace engine::physics {

std::unique_ptr<btCollisionShape> CylinderCollider::BuildShape(const Vector3& scale) const {
  const detail::AxisScale axisScale(scale, GetAxis());
  const float radius = std::abs(GetRadius()) * axisScale.Across;
  // Bullet's cylinders take half extents, hence the 0.5: height 2 with a scale of 3 along the axis
  // gives 3.
  const float halfLength = std::abs(GetHeight()) * axisScale.Along * 0.5f;
  switch (GetAxis()) {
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
