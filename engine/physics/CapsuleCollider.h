#pragma once

#include "engine/physics/AxialCollider.h"

namespace engine::physics {

// A capsule along a local axis: height is the whole length, end caps included (at least 2 * radius).
class CapsuleCollider : public AxialCollider {
 private:
  // Makes a capsule shape: length scaled by its axis, radius by the larger of the other two.
  std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
};

}  // namespace engine::physics
