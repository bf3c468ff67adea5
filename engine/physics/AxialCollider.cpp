/*
 * Stores a new radius, height or axis and then calls Refresh; setting the value already held
 * returns early without that call.
 */
#include "engine/physics/AxialCollider.h"

namespace engine::physics {

void AxialCollider::SetRadius(float radius) {
  if (_radius == radius) return;
  _radius = radius;
  Refresh();
}

void AxialCollider::SetHeight(float height) {
  if (_height == height) return;
  _height = height;
  Refresh();
}

void AxialCollider::SetAxis(ShapeAxis axis) {
  if (_axis == axis) return;
  _axis = axis;
  Refresh();
}

}  // namespace engine::physics
