/*
 * Forwards each cart skin name published by the player's preferences to the cart display, skipping
 * it when the display reference is empty.
 */
#include "game/DataBinding/CartActivityBinder.h"

namespace Brindle::DataBinding {

void CartActivityBinder::Start() {
  AddDisposable(
      DataContext()->CartSkinName()->Subscribe([display = switchCartSkinBehaviour.AsRef()](const std::string& name) {
        if (display) display->CartName()->SetValue(name);
      }));
}

}  // namespace Brindle::DataBinding
