#pragma once

#include <btBulletCollisionCommon.h>

namespace engine::physics::detail {

// Lets Bullet pair two objects only when their layers meet and their contact can matter
// (BodyRecord::CanTouch). Bullet's own filter groups keep static and kinematic objects apart; the
// layer groups the world passes instead do not, so without this every kinematic body resting against a
// static one would have its shapes tested against it each step for nothing.
class PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
};

}  // namespace engine::physics::detail
