#pragma once

#include "engine/core/Component.h"
#include "engine/core/Required.h"
#include "game/MiniGames/Collecting/Cart.h"

namespace Brindle::MiniGames::Collecting {

// The contact piece at a cart's back, where the character takes it into the chain.
class CartBackTrigger : public engine::Component {
 public:
  // Set by the scene author.
  engine::Required<Collecting::Cart> cart{this, "cart"};
  Collecting::Cart* Cart() const { return cart.Get(); }

  void OnTriggerEnter(engine::physics::Collider& other) override {
    if (cart) cart->OnBackTriggered(other);
  }
};

}  // namespace Brindle::MiniGames::Collecting
