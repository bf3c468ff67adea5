#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/ShapeAxis.h"

namespace engine::physics {

// A cylinder along a local axis, of the given radius and total height.
class CylinderCollider : public Collider {
 public:
  // Radius in local units.
  float GetRadius() const { return _radius; }
  // Sets the radius in local units.
  void SetRadius(float radius);
  // Length in local units.
  float GetHeight() const { return _height; }
  // Sets the length in local units.
  void SetHeight(float height);
  // The local axis the cylinder runs along.
  ShapeAxis GetAxis() const { return _axis; }
  // Sets the local axis the cylinder runs along.
  void SetAxis(ShapeAxis axis);

 private:
  // Makes a cylinder shape: length scaled by its axis, radius by the larger of the other two.
  std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

  float _radius = 0.5f;
  float _height = 2;
  ShapeAxis _axis = ShapeAxis::Y;
};

}  // namespace engine::physics
