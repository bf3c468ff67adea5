#pragma once

#include "engine/core/Ref.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Gathering {

class GatheringGoalBehaviour;

// A small decorative cube that spirals into the goal within a second and then goes.
class GatheringGravityEffectCubeBehaviour : public Common::ReactiveBehaviourBase {
 public:
  // Set on the template: where the spiral starts, from the goal's centre.
  float radius = 1;
  engine::Ref<GatheringGoalBehaviour> Goal;
  // Where on the circle it starts, in turns.
  float Phase = 0;

  engine::Transform& Transform() { return GetTransform(); }
  // The goal's world position, captured on first use.
  engine::Vector3 GoalPosition();

 protected:
  void Start() override;
  void Update() override;

 private:
  float _spawnedAt = 0;
  bool _goalPositionKnown = false;
  engine::Vector3 _goalPosition{0, 0, 0};
};

}  // namespace Brindle::MiniGames::Gathering
