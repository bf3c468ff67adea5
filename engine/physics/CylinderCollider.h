#pragma once

#include "engine/physics/AxialCollider.h"

namespace engine::physics {

// A cylinder along a local axis, of the given radius and total height.
class CylinderCollider : public AxialCollider {
 private:
  // Makes a cylinder shape: length scaled by its axis, radius by the larger of the other two.
  std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
};

}  // namespace engine::physics
