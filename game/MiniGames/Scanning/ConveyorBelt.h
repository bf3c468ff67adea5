#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/physics/Rigidbody.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/MiniGames/Scanning/StopSensor.h"

namespace Brindle::MiniGames::Scanning {

// Runs the checkout belt towards the till and stops it while goods wait at its head.
class ConveyorBelt : public Common::ReactiveBehaviourBase {
 public:
  // The belt moves along its own -z at this speed, in world units per second.
  static constexpr float Speed = 2;
  // The moving surface repeats every LoopLength units; it jumps back once its local z drops below LoopStart.
  static constexpr float LoopStart = 3.5f;
  static constexpr float LoopLength = 6;

  // Set by the scene author: the body of the moving belt surface.
  engine::Required<engine::physics::Rigidbody> beltRigidbody{this, "beltRigidbody"};
  // Set by the scene author: the object carrying the belt's stop sensor.
  engine::Required<engine::GameObject> stopSensor{this, "stopSensor"};

  // The stop sensor, looked up once.
  Scanning::StopSensor* StopSensor();

 protected:
  void Update() override;
};

}  // namespace Brindle::MiniGames::Scanning
