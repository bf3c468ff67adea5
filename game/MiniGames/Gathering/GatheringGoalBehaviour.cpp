/*
 * Feeds the hole's spiral of effect cubes and times the praise for arriving cubes. OnTriggerEnter
 * only records when, where and in what colour the latest cube came; Update later turns that record
 * into praise through the manager.
 */
#include "game/MiniGames/Gathering/GatheringGoalBehaviour.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/MiniGames/Gathering/GatheringCubeBehaviour.h"
#include "game/MiniGames/Gathering/GatheringGravityEffectCubeBehaviour.h"
#include "game/MiniGames/Gathering/GatheringMiniGameManager.h"

namespace Brindle::MiniGames::Gathering {

namespace {

constexpr int EffectCubesPerSpawn = 3;

}  // namespace

void GatheringGoalBehaviour::OnTriggerEnter(engine::physics::Collider& other) {
  auto* cube = other.GetComponentInParent<GatheringCubeBehaviour>();
  if (!cube) return;
  _lastCubeTriggerEntered = GetTime().time();
  _lastEnteredCubeWorldSpacePosition = cube->GetTransform().GetPosition();
  if (const auto material = cube->SharedMaterial()) _lastEnteredCubeColor = material->GetColor();
}

void GatheringGoalBehaviour::Update() {
  const float now = GetTime().time();
  if (now - _lastEffectCubeSpawned > gravityEffectCubeSpawnInterval && gravityEffectCubePrefab.build) {
    for (int k = 0; k < EffectCubesPerSpawn; ++k) {
      engine::GameObject& object =
          GetScene().Instantiate(gravityEffectCubePrefab, &GetTransform(), GetTransform().GetPosition(),
                                 GetTransform().GetRotation());
      if (auto* effect = object.GetComponent<GatheringGravityEffectCubeBehaviour>()) {
        effect->Goal = this;
        // Spaces the three cubes a third of a turn apart, while the start of the set runs
        // backwards two turns a second.
        effect->Phase = static_cast<float>(k) / EffectCubesPerSpawn - 2 * now;
      }
    }
    _lastEffectCubeSpawned = now;
  }
  // Each arrival restarts the wait: cubes at 1.0 and 1.3 s with a 0.4 s delay earn one praise just
  // after 1.7 s, and the next needs a newer arrival.
  if (now - _lastCubeTriggerEntered > praiseDelay && _lastCubeTriggerEntered > _lastPraiseShown) {
    if (manager) manager->ShowPraise(_lastEnteredCubeWorldSpacePosition, _lastEnteredCubeColor);
    _lastPraiseShown = now;
  }
}

}  // namespace Brindle::MiniGames::Gathering
