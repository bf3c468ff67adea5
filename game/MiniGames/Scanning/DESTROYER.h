#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace Brindle::MiniGames::Scanning {

// The last catch-all below the scene: removes the object of every collider that enters it.
class DESTROYER : public engine::Component {
 public:
  // Removes the entering collider's object.
  void OnTriggerEnter(engine::physics::Collider& other) override;
};

}  // namespace Brindle::MiniGames::Scanning
