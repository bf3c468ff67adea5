#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/BulletConvert.h"

namespace engine::physics {

namespace {

// Bullet keeps a box's margin inside its extents; a flat box still needs a little thickness.
constexpr float MinimumHalfExtent = 1e-3f;

}  // namespace

void BoxCollider::SetSize(const Vector3& size) {
  if (_size == size) return;
  _size = size;
  Refresh();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) const {
  const Vector3 half = glm::max(glm::abs(_size * scale) * 0.5f, Vector3(MinimumHalfExtent));
  return std::make_unique<btBoxShape>(detail::ToBullet(half));
}

}  // namespace engine::physics
