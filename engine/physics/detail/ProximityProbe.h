#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/Touch.h"

namespace engine::physics::detail {

class BodyRecord;
class BulletScene;

// Finds the solid colliders of dynamic bodies that are within the contact offset of another solid
// collider while Bullet's manifolds hold no point that near: Bullet keeps contact points only a short
// way apart (about 0.02, and box against box only once they overlap), so a larger offset needs a
// closest-points query of its own. Offsets up to that reach use the manifolds alone.
class ProximityProbe {
 public:
  // The pairs within offset that no manifold point within offset already shows.
  const std::vector<Touch>& Find(BulletScene& bullet, const std::vector<std::unique_ptr<BodyRecord>>& records,
                                 float offset);

 private:
  std::vector<Touch> _near;
};

}  // namespace engine::physics::detail
