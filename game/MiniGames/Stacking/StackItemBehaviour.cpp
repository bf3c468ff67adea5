#include "game/MiniGames/Stacking/StackItemBehaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/Common/Utils/HapticUtil.h"

namespace Brindle::MiniGames::Stacking {

namespace {

using Common::Utils::HapticUtil;

constexpr float FloorBuzzIntensity = 1;
constexpr float FloorBuzzSharpness = 0.1f;
constexpr float FloorBuzzSeconds = 0.15f;
// Impulses up to 1 are felt as nothing; 16 and more as the strongest tap.
constexpr float QuietImpulse = 1;
constexpr float ImpulseRange = 15;
constexpr float KnockSharpness = 1;

}  // namespace

float StackItemBehaviour::ImpactImpulse(const engine::physics::Collision& collision) {
  const float impulse = glm::length(collision.Impulse);
  // With a wide contact offset the contact begins before the impact, with no impulse yet: the
  // impulse to come is the momentum it approaches with.
  if (impulse > 0) return impulse;
  auto* body = Rigidbody();
  return body ? body->GetMass() * glm::length(collision.RelativeVelocity) : 0;
}

engine::physics::Rigidbody* StackItemBehaviour::Rigidbody() {
  return LazyComponent<engine::physics::Rigidbody>("Rigidbody");
}

void StackItemBehaviour::SetUseGravity(bool useGravity) {
  if (auto* body = Rigidbody()) body->SetUseGravity(useGravity);
}

void StackItemBehaviour::FixedUpdate() {
  if (_dropped) return;
  // A held item floats without gravity; only a released one can settle or fall clear.
  auto* body = Rigidbody();
  if (!body || !body->GetUseGravity()) return;
  if (!InPlayArea()) {
    // Fallen clear of everything: it would never touch the floor, and the stage would never end.
    Drop();
    Raise(OnFell);
    return;
  }
  if (!_slept && body->IsSleeping()) {
    Raise(OnSlept);
    _slept = true;
  }
}

void StackItemBehaviour::OnCollisionEnter(const engine::physics::Collision& collision) {
  engine::GameObject* other = collision.OtherGameObject;
  if (!_dropped && other) {
    const float height = GetTransform().GetPosition().y;
    const float otherHeight = other->GetTransform().GetPosition().y;
    auto* otherItem = other->GetComponent<StackItemBehaviour>();
    if (other->GetName() == FloorName) {
      if (height > otherHeight)
        HapticUtil::Continuous(FloorBuzzIntensity, FloorBuzzSharpness, FloorBuzzSeconds);
      Drop();
    } else if (height > otherHeight && otherItem && otherItem->IsDropped()) {
      // Resting on an item that is on the floor is being on the floor.
      HapticUtil::Continuous(FloorBuzzIntensity, FloorBuzzSharpness, FloorBuzzSeconds);
      Drop();
    } else if (height > otherHeight) {
      const float intensity =
          std::clamp((ImpactImpulse(collision) - QuietImpulse) / ImpulseRange, 0.0f, 1.0f);
      if (intensity > 0) HapticUtil::Transient(intensity, KnockSharpness);
      // A collapse spreads upwards: what lands on a loose item comes loose too.
      auto* otherBody = otherItem ? otherItem->Rigidbody() : nullptr;
      if (otherBody && otherBody->GetConstraints() == engine::physics::RigidbodyConstraints::None) {
        if (auto* body = Rigidbody()) body->SetConstraints(engine::physics::RigidbodyConstraints::None);
      }
    }
  }
  Raise(OnFell);
}

void StackItemBehaviour::Drop() {
  Raise(OnDropped);
  _dropped = true;
  if (auto* body = Rigidbody()) body->SetConstraints(engine::physics::RigidbodyConstraints::None);
}

bool StackItemBehaviour::InPlayArea() const {
  const engine::Vector3 size = playArea.Size();
  if (size.x <= 0 || size.y <= 0 || size.z <= 0) return true;
  const engine::Vector3 at = GetTransform().GetPosition();
  return glm::all(glm::greaterThanEqual(at, playArea.min)) && glm::all(glm::lessThanEqual(at, playArea.max));
}

void StackItemBehaviour::Raise(const std::vector<Handler>& handlers) {
  // A copy: a handler may destroy the item or subscribe more.
  const std::vector<Handler> calls = handlers;
  for (const Handler& handler : calls) {
    if (handler) handler();
  }
}

}  // namespace Brindle::MiniGames::Stacking
