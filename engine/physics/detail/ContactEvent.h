#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactPoint.h"

namespace engine::physics::detail {

// One notification found after a step, for the pair (First, Second). Impulse and contacts are seen from
// First; Second sees them reversed.
struct ContactEvent {
  enum class Type { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

  Type EventType = Type::TriggerEnter;
  Ref<Collider> First;
  Ref<Collider> Second;
  // Index of the pair in the tracker's list of touching pairs (enters and stays only).
  std::size_t PairIndex = 0;
  // For exits: the sides that were told of the enter.
  bool TellFirst = true;
  bool TellSecond = true;
  Vector3 Impulse{0, 0, 0};
  // For collision enters: First's body velocity minus Second's as the step began.
  Vector3 RelativeVelocity{0, 0, 0};
  std::vector<ContactPoint> Contacts;
};

}  // namespace engine::physics::detail
