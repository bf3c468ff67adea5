#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Curling {

// The curling stone's body: its rigid body and the sphere it slides on. The sphere is switched off
// when the stone hits a wall, so that it tumbles on its other colliders.
class StoneBehaviour : public Common::ReactiveBehaviourBase {
 public:
  engine::physics::Rigidbody* Rigidbody() { return LazyComponent<engine::physics::Rigidbody>("Rigidbody"); }
  engine::physics::SphereCollider* SlickCollider() {
    return LazyComponent<engine::physics::SphereCollider>("SlickCollider");
  }
};

}  // namespace Brindle::MiniGames::Curling
