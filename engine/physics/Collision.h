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
  // The touching points this step; empty in an exit.
  std::vector<ContactPoint> Contacts;
};

}  // namespace engine::physics
