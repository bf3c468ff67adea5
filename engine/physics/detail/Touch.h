#pragma once

#include <optional>

#include "engine/physics/ContactPoint.h"

namespace engine::physics {
class Collider;
}

namespace engine::physics::detail {

class BodyRecord;

// Two colliders found touching beside Bullet's manifolds: crossed by a continuous sweep, or within the
// contact offset without a manifold point.
struct Touch {
  Collider* A = nullptr;
  const BodyRecord* RecordA = nullptr;
  Collider* B = nullptr;
  const BodyRecord* RecordB = nullptr;
  // The closest points found, as a contact of A (normal from B towards A), when known.
  std::optional<ContactPoint> ContactOfA;
};

}  // namespace engine::physics::detail
