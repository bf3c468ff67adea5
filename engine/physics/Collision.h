#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ContactPoint.h"

namespace engine {
class GameObject;
}

namespace engine::physics {

class Collider;
class Rigidbody;

// What a collision callback tells one of the two colliders about the other. Pointers are valid for
// the callback; keep an engine::Ref to hold on to them.
struct Collision {
  Collider* OtherCollider = nullptr;
  // The other collider's body; null when it is static.
  Rigidbody* OtherRigidbody = nullptr;
  GameObject* OtherGameObject = nullptr;
  // The total impulse the solver applied at the contacts this step, pushing the receiver away from the
  // other collider (N*s). Zero in an exit.
  Vector3 Impulse{0, 0, 0};
  // How fast the receiver was closing on the other as the step began in which the contact began: the
  // receiver's body velocity minus the other's (a static collider counts as still). With a large
  // contact offset the enter comes before the impact, so its impulse is zero: this tells how hard it
  // is coming. Zero in an exit.
  Vector3 RelativeVelocity{0, 0, 0};
  // The touching points this step (the closest points, when within the contact offset but apart);
  // empty in an exit.
  std::vector<ContactPoint> Contacts;
};

}  // namespace engine::physics
