#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/MiniGames/Scanning/RandomCustomerBehaviour.h"

namespace Brindle::Scene {

// The customers who can stand at the till (normal shoppers and VIPs) and the VIP stage's extras.
class CheckoutCustomersBuilder {
 public:
  // Builds the figures under parent and returns the behaviour that picks one; the caller sets its manager.
  static MiniGames::Scanning::RandomCustomerBehaviour& Build(engine::Scene& scene,
                                                             engine::GameObject& parent);
  // The everyday shoppers as walking templates: each walks by its animator, on the "Human" layer,
  // with a kinematic body that the despawn areas meet.
  static std::vector<engine::Template> ShopperTemplates();
};

}  // namespace Brindle::Scene
