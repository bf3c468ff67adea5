#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Brindle::MiniGames::Scanning {

// A debugging aid: logs its body's velocity and angular velocity every frame.
class ObjectKinematicDisplay : public engine::Component {
 public:
  // The velocity read in the latest frame.
  engine::Vector3 objectVelocity{0, 0, 0};

 protected:
  void Update() override;
};

}  // namespace Brindle::MiniGames::Scanning
