#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Behaviours/Customers/ShopperAnimationController.h"

namespace Brindle::Behaviours {

// Walks a shopper straight ahead with the bob and sway of its controller; the body, a child,
// carries the bob and sway so the walk itself stays level.
class ShopperAnimator : public engine::Component {
 public:
  // Set by the scene author; the spawner may hand over another controller.
  std::shared_ptr<const ShopperAnimationController> controller;
  // The part that bobs and sways; a shopper without one only walks.
  engine::Ref<engine::GameObject> body;

 protected:
  void Update() override;

 private:
  float _walked = 0;
};

}  // namespace Brindle::Behaviours
