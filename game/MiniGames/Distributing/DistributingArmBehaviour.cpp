/*
 * Turns the arm when its IsFlipped property changes and slides away any rigid body that enters its
 * trigger. The two halves meet only through the arm's pose: the trigger handler never reads
 * IsFlipped, so which goods are pushed depends on where the turned collider stands.
 */
#include "game/MiniGames/Distributing/DistributingArmBehaviour.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/Common/Utils/HapticUtil.h"

namespace Brindle::MiniGames::Distributing {

namespace {

constexpr float PushPulseIntensity = 0.85f;
constexpr float PushPulseSharpness = 0.3f;

}  // namespace

void DistributingArmBehaviour::SetColor(const engine::Color& value) {
  color = value;
  auto* renderer = GetComponentInChildren<engine::render::MeshRenderer>();
  // The colour field is already stored by now, so GetColor reports it even when there is no second
  // material to paint.
  if (!renderer || renderer->GetMaterials().size() < 2) return;
  renderer->GetMaterials()[1]->SetColor(value);
}

std::shared_ptr<engine::rx::ReactiveProperty<bool>> DistributingArmBehaviour::IsFlipped() {
  return LazyRP<bool>("IsFlipped", false, [this](const bool& flipped) { Turn(flipped); });
}

void DistributingArmBehaviour::Start() {
  ReactiveBehaviourBase::Start();
  _startedAt = GetTime().time();
  // Stands as the manager set it: resetting it here would leave no arm or both across the line,
  // depending on which started first.
  IsFlipped();
}

void DistributingArmBehaviour::Turn(bool flipped) {
  engine::Transform& transform = GetTransform();
  engine::Vector3 angles = transform.GetLocalEulerAngles();
  angles.y = flipped ? flippedAngleY : defaultAngleY;
  // Within TurnSeconds of Start the arm snaps to its angle instead of tweening. Started at 12.0, a
  // flip at 12.05 is instant and one at 12.3 takes 0.1 s.
  if (GetTime().time() - _startedAt < TurnSeconds) {
    transform.SetLocalEulerAngles(angles);
  } else {
    engine::tween::LocalRotate(transform, angles, TurnSeconds);
  }
}

void DistributingArmBehaviour::OnTriggerEnter(engine::physics::Collider& other) {
  engine::physics::Rigidbody* body = other.GetAttachedRigidbody();
  if (!body || !flippedItemDestination) return;
  // Gravity and leftover velocity would otherwise pull the good off the path the tween sets.
  body->SetUseGravity(false);
  body->SetVelocity({0, 0, 0});
  engine::Transform& item = body->GetTransform();
  const engine::Vector3 target = flippedItemDestination->GetTransform().GetPosition();
  // Keeping the good's own y makes it slide level, whatever the destination's height.
  engine::tween::Move(item, {target.x, item.GetPosition().y, target.z}, PushSeconds)
      .SetEase(engine::tween::Ease::Linear);
  Common::Utils::HapticUtil::Transient(PushPulseIntensity, PushPulseSharpness);
}

}  // namespace Brindle::MiniGames::Distributing
