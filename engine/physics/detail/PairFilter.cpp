/*
 * Decides in Bullet's broadphase whether two objects may form a pair, first by layer masks and
 * then by their records.
 */
#include "engine/physics/detail/PairFilter.h"

#include "engine/physics/detail/BodyRecord.h"

namespace engine::physics::detail {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
  // Both directions must agree: one object accepting the other's group is not enough.
  const bool layersMeet = (first->m_collisionFilterGroup & second->m_collisionFilterMask) &&
                          (second->m_collisionFilterGroup & first->m_collisionFilterMask);
  if (!layersMeet) return false;
  const auto* a = static_cast<const BodyRecord*>(
      static_cast<const btCollisionObject*>(first->m_clientObject)->getUserPointer());
  const auto* b = static_cast<const BodyRecord*>(
      static_cast<const btCollisionObject*>(second->m_clientObject)->getUserPointer());
  // An object without a record is filtered by layers alone.
  return !a || !b || a->CanTouch(*b);
}

}  // namespace engine::physics::detail
