#include "game/MiniGames/Gathering/GatheringCubeBehaviour.h"

#include "engine/core/EulerAngles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rng.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/DelayedCall.h"
#include "engine/tween/TransformTweens.h"

namespace Brindle::MiniGames::Gathering {

namespace {

// Sideways fling that starts the whirl, per unit of the random point in the unit circle, and the
// tumble, in radians per second per degree of a random rotation's angles.
constexpr float WhirlSpeed = 1.5f;
constexpr float SpinPerDegree = 0.05f;

}  // namespace

GatheringCubeBehaviour::GatheringCubeBehaviour()
    : _onGoaled(std::make_shared<engine::rx::Subject<engine::rx::Unit>>()) {
  AddDisposable(_onGoaled);
}

void GatheringCubeBehaviour::OnTriggerEnter(engine::physics::Collider& other) {
  if (other.GetGameObject().GetName() != GoalName || gravityStartedAt != 0) return;
  engine::physics::Rigidbody* body = Rigidbody();
  engine::physics::Collider* ownCollider = Collider();
  if (!body || !ownCollider) return;
  goal = &other;
  gravityStartedAt = GetTime().time();
  body->SetUseGravity(false);
  if (auto* goalRenderer = other.GetComponent<engine::render::MeshRenderer>())
    Renderer()->SetSharedMaterial(0, goalRenderer->GetSharedMaterial());
  body->SetVelocity({0, 0, 0});
  // Drawn to the middle of the hole and flung round it, while it shrinks away.
  const engine::Vector3 toGoal = other.GetTransform().GetPosition() - GetTransform().GetPosition();
  const engine::Vector2 swirl = engine::Random::Source().InsideUnitCircle();
  body->AddForce(gravityMultiplier * engine::Vector3(toGoal.x, 0, toGoal.z) +
                     WhirlSpeed * engine::Vector3(swirl.x, 0, swirl.y),
                 engine::physics::ForceMode::VelocityChange);
  body->AddTorque(engine::QuaternionToEuler(engine::Random::Source().Rotation()) * SpinPerDegree,
                  engine::physics::ForceMode::VelocityChange);
  engine::tween::Scale(GetTransform(), 0.0f, gravityDuration).SetEase(engine::tween::Ease::InCubic);

  engine::Scene& scene = GetScene();
  engine::tween::DelayedCall(scene, gravityDuration * 0.5f, [self = engine::Ref(this)] {
    if (self) self->_onGoaled->OnNext(engine::rx::Unit{});
  }).SetTarget(engine::Ref<engine::Object>(this));
  scene.Destroy(*ownCollider);
  scene.Destroy(GetGameObject(), gravityDuration);
}

}  // namespace Brindle::MiniGames::Gathering
