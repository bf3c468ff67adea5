#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace Brindle::MiniGames::Scanning {

// A trigger that removes whatever falls into it: the object carrying the collider that entered.
class DespawnArea : public engine::Component {
 public:
  // Removes the entering collider's object.
  void OnTriggerEnter(engine::physics::Collider& other) override;
};

}  // namespace Brindle::MiniGames::Scanning
