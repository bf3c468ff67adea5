#pragma once

#include "engine/services/RumbleOutput.h"

struct _SDL_GameController;

namespace engine::services {

// Rumble on the first connected SDL game controller. With no controller, or no controller
// support, a rumble does nothing; a controller plugged in later is picked up at the next rumble.
class SdlControllerRumble : public RumbleOutput {
 public:
  // Starts SDL's game-controller subsystem; a failure is logged once and leaves rumble silent.
  SdlControllerRumble();
  ~SdlControllerRumble() override;
  SdlControllerRumble(const SdlControllerRumble&) = delete;
  SdlControllerRumble& operator=(const SdlControllerRumble&) = delete;

  void Rumble(float lowFrequency, float highFrequency, int durationMs) override;

 private:
  // The open controller, opening the first one found when none is open or it was unplugged.
  _SDL_GameController* Controller();

  bool _available = false;
  _SDL_GameController* _controller = nullptr;
};

}  // namespace engine::services
