/*
 * Looks up the scene's world on each call and hands it the ray unchanged; having no world is an
 * empty result here, where PhysicsWorld::Of throws.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Scene.h"

namespace engine::physics {

std::optional<RaycastHit> Physics::Raycast(Scene& scene, const Vector3& origin, const Vector3& direction,
                                           float maxDistance, std::uint32_t layerMask,
                                           TriggerQuery triggers) {
  PhysicsWorld* world = scene.TryLocate<PhysicsWorld>();
  if (!world) return std::nullopt;
  return world->Raycast(origin, direction, maxDistance, layerMask, triggers);
}

}  // namespace engine::physics
