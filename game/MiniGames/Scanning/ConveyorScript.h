#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace Brindle::MiniGames::Scanning {

// A general belt that the other mini-games switch on and off: it carries every body touching it
// along its local downward axis and scrolls its texture.
class ConveyorScript : public engine::Component {
 public:
  // Set by the scene author, and switched by the mini-games.
  bool conveyorOn = false;
  float conveyorDriveSpeed = 1;
  // When set, touching bodies float with the belt instead of being pushed every frame.
  bool lockOrientationOfCollidingObjects = false;
  float conveyorSpeed = 0;
  float previousConveyorSpeed = 0;
  engine::Vector3 conveyorDirectionVector{0, 0, 0};
  engine::Vector3 conveyorVelocityVector{0, 0, 0};
  float conveyorBeltMaterialOffset = 0;
  // Set by the scene author: texture scroll per unit of speed per second.
  float conveyorBeltMaterialOffsetConstant = 1;
  // One entry per collision begun.
  std::vector<engine::Ref<engine::physics::Rigidbody>> listOfRigidbodiesOnConveyor;

  // Lists a body that starts touching the belt.
  void OnCollisionEnter(const engine::physics::Collision& collision) override;
  // Drops one listing of a body that leaves the belt.
  void OnCollisionExit(const engine::physics::Collision& collision) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  template <class Action>
  void ForEachListedBody(Action action);
};

}  // namespace Brindle::MiniGames::Scanning
