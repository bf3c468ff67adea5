#pragma once

#include "engine/physics/Collider.h"

namespace engine::physics {

// A sphere around the collider's centre; a non-uniform scale uses its largest axis.
class SphereCollider : public Collider {
 public:
  // Radius in local units.
  float GetRadius() const { return _radius; }
  // Sets the radius in local units.
  void SetRadius(float radius);

 private:
  // Makes a sphere shape scaled by the largest axis of the lossy scale.
  std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

  float _radius = 0.5f;
};

}  // namespace engine::physics
