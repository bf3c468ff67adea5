#pragma once

#include "engine/physics/Collider.h"

namespace engine::physics {

// A box of the given size (edge lengths in local units) around the collider's centre.
class BoxCollider : public Collider {
 public:
  // Edge lengths in local units.
  Vector3 GetSize() const { return _size; }
  // Sets the edge lengths; negative values count as their magnitude.
  void SetSize(const Vector3& size);

 private:
  // Makes a box shape scaled by the lossy scale.
  std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

  Vector3 _size{1, 1, 1};
};

}  // namespace engine::physics
