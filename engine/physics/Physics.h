#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerQuery.h"

namespace engine {
class Scene;
}

namespace engine::physics {

// Queries on a scene's physics, for code that has the scene at hand but not its world.
class Physics {
 public:
  // The first collider along the ray in the scene's world (see PhysicsWorld::Raycast: by default it
  // passes through triggers); nothing when the scene has no world.
  static std::optional<RaycastHit> Raycast(Scene& scene, const Vector3& origin, const Vector3& direction,
                                           float maxDistance = std::numeric_limits<float>::infinity(),
                                           std::uint32_t layerMask = PhysicsWorld::AllLayers,
                                           TriggerQuery triggers = TriggerQuery::Ignore);
};

}  // namespace engine::physics
