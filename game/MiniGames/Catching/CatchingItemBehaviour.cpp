/*
 * Follows one good from the belt to its end as caught or dropped, driven by physics callbacks that
 * tell scene objects apart by name. Triggers stop its spin, start its move to the cart's plane and
 * catch it; collisions decide whether it was dropped. The two flags shut each other out, so a good
 * reports one outcome at most, and only once.
 */
#include "game/MiniGames/Catching/CatchingItemBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"
#include "game/Common/Utils/HapticUtil.h"

namespace Brindle::MiniGames::Catching {

namespace {

using Common::Utils::HapticUtil;

constexpr float CatchPulseIntensity = 0.85f;
constexpr float CatchPulseSharpness = 1;
constexpr float FloorBuzzIntensity = 1;
constexpr float FloorBuzzSharpness = 0.1f;
constexpr float FloorBuzzSeconds = 0.15f;

}  // namespace

engine::physics::Rigidbody* CatchingItemBehaviour::Rigidbody() {
  return _caught ? nullptr : GetComponent<engine::physics::Rigidbody>();
}

void CatchingItemBehaviour::OnTriggerStay(engine::physics::Collider& other) {
  if (other.GetGameObject().GetName() != RotationSuppressorName) return;
  // Repeated for as long as the overlap lasts, so contact with the belt cannot build the spin up
  // again.
  if (auto* body = Rigidbody()) body->SetAngularVelocity({0, 0, 0});
}

void CatchingItemBehaviour::OnTriggerEnter(engine::physics::Collider& other) {
  engine::GameObject& trigger = other.GetGameObject();
  if (trigger.GetName() == SnapTriggerName) {
    SnapTo(trigger.GetTransform().GetPosition().z);
  } else if (trigger.GetName() == InCartName && !_caught && !_dropped) {
    Catch(trigger);
  }
}

void CatchingItemBehaviour::SnapTo(float z) {
  // The good may be destroyed while the tween runs, so both callbacks check this reference first.
  const engine::Ref<CatchingItemBehaviour> self(this);
  engine::tween::To(
      GetScene(), [self] { return self ? self->GetTransform().GetPosition().z : 0.0f; },
      [self](float value) {
        if (!self) return;
        // The position is read afresh and only z is replaced, so the fall in x and y goes on
        // undisturbed.
        engine::Vector3 at = self->GetTransform().GetPosition();
        at.z = value;
        self->GetTransform().SetPosition(at);
      },
      z, SnapSeconds)
      .SetEase(engine::tween::Ease::Linear);
}

void CatchingItemBehaviour::Catch(engine::GameObject& inCart) {
  // Set first, so that Rigidbody() gives nullptr and later contacts are ignored from here on.
  _caught = true;
  // Rides in the cart from now on.
  if (auto* body = GetComponent<engine::physics::Rigidbody>()) GetScene().Destroy(*body);
  for (auto* collider : GetComponents<engine::physics::Collider>()) GetScene().Destroy(*collider);
  // The new parent is the trigger's parent, not the trigger itself; the world pose is kept, so the
  // good does not jump.
  GetTransform().SetParent(inCart.GetTransform().GetParent(), true);
  HapticUtil::Transient(CatchPulseIntensity, CatchPulseSharpness);
  Raise(OnCaught);
}

void CatchingItemBehaviour::OnCollisionEnter(const engine::physics::Collision& collision) {
  if (_dropped || _caught || !collision.OtherGameObject) return;
  const engine::GameObject& other = *collision.OtherGameObject;
  const auto* otherItem = other.GetComponent<CatchingItemBehaviour>();
  // Landing on a dropped good counts as reaching the floor; touching one that is still falling
  // does not.
  if (other.GetName() != FloorName && !(otherItem && otherItem->IsDropped())) return;
  HapticUtil::Continuous(FloorBuzzIntensity, FloorBuzzSharpness, FloorBuzzSeconds);
  _dropped = true;
  Raise(OnDropped);
}

void CatchingItemBehaviour::Raise(const std::vector<Handler>& handlers) {
  // A copy: a handler may end the game.
  const std::vector<Handler> calls = handlers;
  for (const Handler& handler : calls) {
    // Calling an empty std::function would throw, so empty entries are skipped.
    if (handler) handler();
  }
}

}  // namespace Brindle::MiniGames::Catching
