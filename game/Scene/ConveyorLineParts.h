#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/MiniGames/Scanning/ConveyorScript.h"

namespace Brindle::Scene {

// Set pieces the conveyor-line games share: solid boxes and a running belt.
class ConveyorLineParts {
 public:
  // A child with a solid box collider of the given size.
  static engine::GameObject& Solid(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                   const engine::Vector3& center, const engine::Vector3& size);
  // A belt whose top face is centred at topCenter, running along world -z at speed units a second
  // while switched on, with a scrolling striped surface.
  static MiniGames::Scanning::ConveyorScript& Belt(engine::Scene& scene, engine::GameObject& parent,
                                                   const engine::Vector3& topCenter, float width,
                                                   float length, float speed);
};

}  // namespace Brindle::Scene
