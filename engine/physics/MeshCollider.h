#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine::physics {

// The convex hull of a set of local points (a mesh's vertices). With no points it collides with nothing.
class MeshCollider : public Collider {
 public:
  // The local points the hull is made of.
  const std::vector<Vector3>& GetPoints() const { return _points; }
  // Sets the points whose convex hull is the shape.
  void SetPoints(std::vector<Vector3> points);

 private:
  // Makes a convex hull of the points scaled by the lossy scale; null when there are no points.
  std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

  std::vector<Vector3> _points;
};

}  // namespace engine::physics
