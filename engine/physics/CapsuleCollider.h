#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/ShapeAxis.h"

namespace engine::physics {

// A capsule along a local axis: height is the whole length, end caps included (at least 2 * radius).
class CapsuleCollider : public Collider {
 public:
  // Radius in local units.
  float GetRadius() const { return _radius; }
  // Sets the radius in local units.
  void SetRadius(float radius);
  // Total length in local units, caps included.
  float GetHeight() const { return _height; }
  // Sets the total length in local units.
  void SetHeight(float height);
  // The local axis the capsule runs along.
  ShapeAxis GetAxis() const { return _axis; }
  // Sets the local axis the capsule runs along.
  void SetAxis(ShapeAxis axis);

 private:
  // Makes a capsule shape: length scaled by its axis, radius by the larger of the other two.
  std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

  float _radius = 0.5f;
  float _height = 2;
  ShapeAxis _axis = ShapeAxis::Y;
};

}  // namespace engine::physics
