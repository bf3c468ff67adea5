/*
 * Moves one effect cube along a shrinking circle round the goal, from its age alone, and destroys
 * it when the radius falls below zero.
 */
#include "game/MiniGames/Gathering/GatheringGravityEffectCubeBehaviour.h"

#include <cmath>
#include <numbers>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/MiniGames/Gathering/GatheringGoalBehaviour.h"

namespace Brindle::MiniGames::Gathering {

engine::Vector3 GatheringGravityEffectCubeBehaviour::GoalPosition() {
  // Once captured, the centre no longer depends on the goal still existing.
  if (!_goalPositionKnown && Goal) {
    _goalPosition = Goal->Transform().GetPosition();
    _goalPositionKnown = true;
  }
  return _goalPosition;
}

void GatheringGravityEffectCubeBehaviour::Start() {
  ReactiveBehaviourBase::Start();
  _spawnedAt = GetTime().time();
}

void GatheringGravityEffectCubeBehaviour::Update() {
  const float age = GetTime().time() - _spawnedAt;
  // Linear in age: radius 1 gives 0.5 after half a second, by which time the cube has made half a
  // turn.
  const float r = radius * (1 - age);
  if (r < 0) {
    GetScene().Destroy(GetGameObject());
    return;
  }
  const float theta = 2 * std::numbers::pi_v<float> * (age + Phase);
  GetTransform().SetPosition(GoalPosition() + r * engine::Vector3(std::cos(theta), 0, std::sin(theta)));
}

}  // namespace Brindle::MiniGames::Gathering
