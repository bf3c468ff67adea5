#pragma once

#include <cstdint>

#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/BodyRecord.h"

namespace engine::physics::detail {

// Bullet's closest-hit ray callback, filtered by layer only (a layer that collides with nothing can still
// be hit by a ray), skipping triggers unless asked, and remembering which compound child was hit.
class RayHitCallback : public btCollisionWorld::ClosestRayResultCallback {
 public:
  // A ray from 'from' to 'to' that hits the layers of layerMask.
  RayHitCallback(const btVector3& from, const btVector3& to, std::uint32_t layerMask, bool hitTriggers)
      : ClosestRayResultCallback(from, to), _layerMask(layerMask), _hitTriggers(hitTriggers) {
    m_collisionFilterGroup = -1;
    m_collisionFilterMask = static_cast<int>(layerMask);
  }

  // Layer and trigger filtering for each candidate object.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if ((static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & _layerMask) == 0) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!_hitTriggers && !object->hasContactResponse()) return false;
    const auto* record = static_cast<const BodyRecord*>(object->getUserPointer());
    return record && !record->IsEmpty();
  }

  // Keeps the child index of each closer hit.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    _childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }

  // The compound child of the closest hit, or -1 for a simple shape.
  int ChildIndex() const { return _childIndex; }

 private:
  std::uint32_t _layerMask;
  bool _hitTriggers;
  int _childIndex = -1;
};

}  // namespace engine::physics::detail
