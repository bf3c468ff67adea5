#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/BulletConvert.h"

namespace engine::physics {

void MeshCollider::SetPoints(std::vector<Vector3> points) {
  _points = std::move(points);
  Refresh();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) const {
  if (_points.empty()) return nullptr;
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vector3& point : _points) hull->addPoint(detail::ToBullet(point * scale), false);
  hull->recalcLocalAabb();
  // Bullet pads a hull by its collision margin; keep the padding small next to the hull.
  hull->setMargin(0.01f);
  return hull;
}

}  // namespace engine::physics
