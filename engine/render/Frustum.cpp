#include "engine/render/Frustum.h"

namespace engine::render {

Frustum::Frustum(const Matrix4& viewProjection) {
  // A clip-space point is inside when -w <= x, y, z <= w: each bound is a row sum or difference.
  const Matrix4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    _planes[axis * 2] = rows[3] + rows[axis];
    _planes[axis * 2 + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::MayContain(const Bounds& box) const {
  for (const Vector4& plane : _planes) {
    // The box corner farthest along the plane's normal.
    const Vector3 corner(plane.x >= 0 ? box.max.x : box.min.x, plane.y >= 0 ? box.max.y : box.min.y,
                         plane.z >= 0 ? box.max.z : box.min.z);
    if (glm::dot(Vector3(plane), corner) + plane.w < 0) return false;
  }
  return true;
}

}  // namespace engine::render
