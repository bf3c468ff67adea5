#pragma once

namespace engine::physics {

// How a rigid body finds its contacts.
enum class CollisionDetectionMode {
  // At the end of each step only: cheap, but a body that moves further in one step than its own
  // thickness plus a wall's can pass through the wall, or over a trigger, unseen.
  Discrete,
  // Also along the path of each step: a fast body stops at the first solid collider in its way and
  // reports every trigger it crossed (enter, then exit at the next step). See Rigidbody.
  Continuous,
};

}  // namespace engine::physics
