#include "engine/services/SdlControllerRumble.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"

namespace engine::services {

namespace {
std::uint16_t MotorStrength(float strength) {
  return static_cast<std::uint16_t>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
}
}  // namespace

SdlControllerRumble::SdlControllerRumble() {
  _available = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!_available) Log::Warning(std::string("haptics: no game controller support: ") + SDL_GetError());
}

SdlControllerRumble::~SdlControllerRumble() {
  if (_controller) SDL_GameControllerClose(_controller);
  if (_available) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlControllerRumble::Rumble(float lowFrequency, float highFrequency, int durationMs) {
  if (SDL_GameController* controller = Controller()) {
    // A controller without motors reports an error here; there is nothing to feel, so it is ignored.
    SDL_GameControllerRumble(controller, MotorStrength(lowFrequency), MotorStrength(highFrequency),
                             static_cast<std::uint32_t>(std::max(durationMs, 0)));
  }
}

SDL_GameController* SdlControllerRumble::Controller() {
  if (!_available) return nullptr;
  if (_controller && SDL_GameControllerGetAttached(_controller)) return _controller;
  if (_controller) {
    SDL_GameControllerClose(_controller);
    _controller = nullptr;
  }
  // Refreshes the device list even where no window pumps events (headless runs).
  SDL_GameControllerUpdate();
  for (int index = 0; index < SDL_NumJoysticks() && !_controller; ++index) {
    if (SDL_IsGameController(index)) _controller = SDL_GameControllerOpen(index);
  }
  return _controller;
}

}  // namespace engine::services
