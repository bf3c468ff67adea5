/*
 * Carries one good through the matching game by way of its physics body: pulled towards a point,
 * eased into a slot, thrown back or taken out of play. The manager calls in from outside, and two
 * reactive flags pass holding and snapping on to the body. A pull has no stop call: it lasts while
 * its frame stamp agrees with the one Update sets, and FixedUpdate turns it into force.
 */
#include "game/MiniGames/Matching/MatchingItemBehaviour.h"

#include <glm/geometric.hpp>

#include "engine/core/EulerAngles.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/Common/Utils/HapticUtil.h"
#include "game/MiniGames/Matching/MatchingSlotBehaviour.h"

namespace Brindle::MiniGames::Matching {

namespace {

constexpr float HeldDrag = 7.5f;
constexpr float LooseDrag = 1;
// The pull grows with the square of the distance.
constexpr float PullStrength = 7.5f;
constexpr float SnapSeconds = 0.25f;
constexpr float ThrowSpeed = 25;
constexpr float PurgeSeconds = 1;
constexpr float CollectedLifetime = 3;
constexpr float PulseIntensity = 0.85f;
constexpr float BuzzSharpness = 0.6f;
constexpr float BuzzSeconds = 0.033f;
// Counted from the start of the first buzz, which lasts 0.033 s, so about 0.017 s of silence parts
// the two.
constexpr float SecondBuzzDelay = 0.05f;

}  // namespace

engine::physics::Collider* MatchingItemBehaviour::Collider() {
  return LazyComponent<engine::physics::Collider>("Collider");
}

engine::physics::Rigidbody* MatchingItemBehaviour::Rigidbody() {
  return LazyComponent<engine::physics::Rigidbody>("Rigidbody");
}

std::shared_ptr<engine::rx::ReactiveProperty<bool>> MatchingItemBehaviour::IsHolding() {
  return LazyRP<bool>("IsHolding", true, [this](const bool& holding) {
    if (auto* body = Rigidbody()) {
      body->SetUseGravity(!holding);
      body->SetDrag(holding ? HeldDrag : LooseDrag);
    }
  });
}

std::shared_ptr<engine::rx::ReactiveProperty<bool>> MatchingItemBehaviour::IsSnapped() {
  return LazyRP<bool>("IsSnapped", false, [this](const bool& snapped) {
    if (auto* body = Rigidbody()) body->SetKinematic(snapped);
  });
}

std::string MatchingItemBehaviour::Name() {
  return Lazy<std::string>("Name", [this] { return GetGameObject().GetName(); });
}

void MatchingItemBehaviour::AttractTo(const engine::Vector3& center) {
  _attractingCenter = center;
  _lastAttracted = GetTime().frameCount();
}

void MatchingItemBehaviour::Update() {
  _lastUpdated = GetTime().frameCount();
}

void MatchingItemBehaviour::FixedUpdate() {
  engine::physics::Rigidbody* body = Rigidbody();
  if (!body) return;
  // Equal stamps mean the pull was renewed in the latest frame. After a pull in frame 10 and none
  // in 11, the stamps read 10 and 11, and the target is dropped.
  if (_attractingCenter && _lastAttracted != _lastUpdated) _attractingCenter.reset();
  if (_attractingCenter) {
    const engine::Vector3 d = *_attractingCenter - GetTransform().GetPosition();
    // d keeps its length, so the force is 7.5 at distance 1 and 30 at distance 2.
    body->AddForce(PullStrength * glm::length(d) * d);
    return;
  }
  // Loose goods never fly upwards.
  if (engine::Vector3 velocity = body->GetVelocity(); velocity.y > 0) {
    velocity.y = 0;
    body->SetVelocity(velocity);
  }
}

void MatchingItemBehaviour::SnapTo(MatchingSlotBehaviour& slot) {
  IsSnapped()->SetValue(true);
  engine::Transform& transform = GetTransform();
  // The parent changes before the tweens start, as their targets are local to the slot.
  transform.SetParent(&slot.GetTransform(), true);
  engine::tween::LocalMove(transform, positionCorrection, SnapSeconds);
  engine::tween::LocalRotate(transform, rotationCorrection, SnapSeconds);
  Common::Utils::HapticUtil::Transient(PulseIntensity, 0);
  DelayCoroutine(SnapSeconds, [] { Common::Utils::HapticUtil::Transient(PulseIntensity, 0.3f); });
}

void MatchingItemBehaviour::Collect() {
  engine::Scene& scene = GetScene();
  for (auto* collider : GetGameObject().GetComponentsInChildren<engine::physics::Collider>(true)) {
    collider->SetEnabled(false);
    scene.Destroy(*collider);
  }
  if (auto* body = Rigidbody()) {
    body->SetEnabled(false);
    scene.Destroy(*body);
  }
  // The object outlives its parts because the manager still animates its transform after this
  // call.
  scene.Destroy(GetGameObject(), CollectedLifetime);
  SetEnabled(false);
  scene.Destroy(*this);
}

void MatchingItemBehaviour::Purge(engine::Transform& newParent) {
  GetTransform().SetParent(&newParent, true);
  IsHolding()->SetValue(false);
  IsSnapped()->SetValue(false);
  // Velocity does not drive a kinematic body, so the snap must be cleared before the throw.
  if (auto* body = Rigidbody()) body->SetVelocity(engine::Vector3(0, 0, 1) * ThrowSpeed);
  IsPurging = true;
  // The slot's trigger may take the good again on its way out; the flag keeps the manager from
  // snapping it for this second.
  DelayCoroutine(PurgeSeconds, [this] { IsPurging = false; });
  Common::Utils::HapticUtil::Continuous(PulseIntensity, BuzzSharpness, BuzzSeconds);
  DelayCoroutine(SecondBuzzDelay,
                 [] { Common::Utils::HapticUtil::Continuous(PulseIntensity, BuzzSharpness, BuzzSeconds); });
}

}  // namespace Brindle::MiniGames::Matching
