#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/MiniGames/Scanning/RandomCustomerBehaviour.h"

namespace Brindle::Scene {

// The customers who can stand at the till (normal shoppers and VIPs) and the VIP stage's extras.
class CheckoutCustomersBuilder {
 public:
  // Builds the figures under parent and returns the behaviour that picks one; the caller sets its manager.
  static MiniGames::Scanning::RandomCustomerBehaviour& Build(engine::Scene& scene,
                                                             engine::GameObject& parent);
};

}  // namespace Brindle::Scene
