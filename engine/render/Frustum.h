#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine::render {

// The six planes of a view's clip volume, in world space, for skipping what it cannot see.
class Frustum {
 public:
  // The volume that a view-projection matrix maps into clip space.
  explicit Frustum(const Matrix4& viewProjection);

  // False only when the box lies wholly outside one of the planes (so it surely cannot be seen).
  bool MayContain(const Bounds& box) const;

 private:
  Vector4 _planes[6];  // inside where dot(plane, (point, 1)) >= 0
};

}  // namespace engine::render
