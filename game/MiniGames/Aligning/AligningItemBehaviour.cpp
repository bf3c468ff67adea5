/*
 * Places an item in its slot, knocks it askew by one random shift or tilt, and later tweens it
 * back to the authored offsets. An item aligned before it starts stays straight.
 */
#include "game/MiniGames/Aligning/AligningItemBehaviour.h"

#include "engine/core/Rng.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TransformTweens.h"

namespace Brindle::MiniGames::Aligning {

void AligningItemBehaviour::Start() {
  engine::Transform& transform = GetTransform();
  transform.SetLocalPosition(positionOffset);
  transform.SetLocalEulerAngles(rotationOffset);
  if (!_isAligned) MakeCrooked();
}

void AligningItemBehaviour::MakeCrooked() {
  engine::Transform& transform = GetTransform();
  // Half of the items are shifted, along x or y in either direction; the others are tilted.
  if (engine::Random::Value() < 0.5f) {
    const float distance = engine::Random::Value() < 0.5f ? ShiftDistance : -ShiftDistance;
    const bool sideways = engine::Random::Value() < 0.5f;
    transform.SetLocalPosition(
        positionOffset + (sideways ? engine::Vector3(distance, 0, 0) : engine::Vector3(0, distance, 0)));
    return;
  }
  const float degrees = engine::Random::Value() < 0.5f ? TiltDegrees : -TiltDegrees;
  engine::Transform* slot = transform.GetParent();
  if (!slot) return;
  const auto* sphere = slot->GetGameObject().GetComponent<engine::physics::SphereCollider>();
  // The sphere's centre is local to the slot, so it is converted to world space for the rotation.
  const engine::Vector3 pivot = sphere ? slot->TransformPoint(sphere->GetCenter()) : slot->GetPosition();
  transform.RotateAround(pivot, slot->Forward(), degrees);
}

void AligningItemBehaviour::Align() {
  // Set at once, before the tweens have finished.
  _isAligned = true;
  engine::tween::LocalMove(GetTransform(), positionOffset, AlignSeconds);
  engine::tween::LocalRotate(GetTransform(), rotationOffset, AlignSeconds);
}

}  // namespace Brindle::MiniGames::Aligning
