#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/ShapeAxis.h"

namespace engine::physics {

// A round shape along a local axis, of a radius and a total height: the capsule and the cylinder.
class AxialCollider : public Collider {
 public:
  // Radius in local units.
  float GetRadius() const { return _radius; }
  // Sets the radius in local units.
  void SetRadius(float radius);
  // Total length in local units.
  float GetHeight() const { return _height; }
  // Sets the total length in local units.
  void SetHeight(float height);
  // The local axis the shape runs along.
  ShapeAxis GetAxis() const { return _axis; }
  // Sets the local axis the shape runs along.
  void SetAxis(ShapeAxis axis);

 private:
  float _radius = 0.5f;
  float _height = 2;
  ShapeAxis _axis = ShapeAxis::Y;
};

}  // namespace engine::physics
