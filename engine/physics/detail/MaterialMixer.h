#pragma once

class btCollisionObject;

namespace engine::physics::detail {

// Gives Bullet's contacts the friction, rolling friction and restitution that the two colliders'
// materials combine to. Bullet calls one process-wide hook for every new or refreshed contact point of
// an object flagged for it; the hook reads the colliders from the objects' records, so any number of
// worlds can share it.
class MaterialMixer {
 public:
  // Installs the hook (once per process) and flags the object so its contacts go through it.
  static void Enable(btCollisionObject& object);
};

}  // namespace engine::physics::detail
