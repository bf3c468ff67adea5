#pragma once

#include "game/Managers/AudioManager.h"

namespace Brindle::Scene {

// The game's seven effects, synthesised at start-up: short, distinct and soft-edged.
class SoundEffects {
 public:
  // Makes every clip and hands it to the manager.
  static void Assign(Managers::AudioManager& manager);
};

}  // namespace Brindle::Scene
