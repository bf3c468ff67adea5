/*
 * Supplies the Bullet sphere for a collider and calls Refresh() when its radius really changes.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/BulletConvert.h"

namespace engine::physics {

void SphereCollider::SetRadius(float radius) {
  if (_radius == radius) return;
  _radius = radius;
  Refresh();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) const {
  const Vector3 magnitude = glm::abs(scale);
  // Scale (1, -3, 2) gives 3, so a radius of 0.5 becomes 1.5.
  const float largest = std::max({magnitude.x, magnitude.y, magnitude.z});
  return std::make_unique<btSphereShape>(std::abs(_radius) * largest);
}

}  // namespace engine::physics
