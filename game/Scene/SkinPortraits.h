#pragma once

#include "engine/core/GameObject.h"
#include "game/Scene/ScreensWidgets.h"
#include "game/Scene/SkinLooks.h"

namespace Brindle::Scene {

// Flat side views of the skins for the screens, in each skin's own colours and with its own
// extras. The parts carry the names of the model parts they stand for ("Head", "Grip", ...).
class SkinPortraits {
 public:
  // A scanner, window to the right, in a 600 by 600 rectangle named after the skin.
  static engine::GameObject& Scanner(ScreensWidgets& widgets, engine::GameObject& parent,
                                     const SkinLooks::Scanner& look);
  // A cart, handle to the left, in a 600 by 600 rectangle named after the skin.
  static engine::GameObject& Cart(ScreensWidgets& widgets, engine::GameObject& parent,
                                  const SkinLooks::Cart& look);
};

}  // namespace Brindle::Scene
