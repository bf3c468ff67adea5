#pragma once

#include "engine/core/Required.h"
#include "engine/core/Template.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Gathering {

class GatheringMiniGameManager;

// The hole the cubes are pushed into: small cubes keep spiralling into it, and a burst of arrivals
// earns one praise in the colour of the last cube, a moment after it.
class GatheringGoalBehaviour : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author.
  engine::Required<GatheringMiniGameManager> manager{this, "manager"};
  // Builds one GatheringGravityEffectCubeBehaviour.
  engine::Template gravityEffectCubePrefab;
  float gravityEffectCubeSpawnInterval = 0.5f;
  float praiseDelay = 0.4f;

  engine::Transform& Transform() { return GetTransform(); }

  void OnTriggerEnter(engine::physics::Collider& other) override;

 protected:
  void Update() override;

 private:
  float _lastEffectCubeSpawned = 0;
  float _lastCubeTriggerEntered = 0;
  float _lastPraiseShown = 0;
  engine::Vector3 _lastEnteredCubeWorldSpacePosition{0, 0, 0};
  engine::Color _lastEnteredCubeColor{1, 1, 1, 1};
};

}  // namespace Brindle::MiniGames::Gathering
