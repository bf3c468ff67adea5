#pragma once

#include <memory>

#include "engine/physics/Collision.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Collecting {

// A loose shopping cart in the car park. Once collected it becomes a passive part of the chain: it
// stops colliding with the chain, loses its body and box, and its two contact pieces go.
class Cart : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author.
  bool isCollected = false;

  std::shared_ptr<engine::rx::ReactiveProperty<bool>> IsCollected();
  void OnFrontTriggered(const engine::physics::Collider& other);
  void OnBackTriggered(const engine::physics::Collider& other);

 protected:
  void Start() override { IsCollected(); }

 private:
  void BecomePassive();
};

}  // namespace Brindle::MiniGames::Collecting
