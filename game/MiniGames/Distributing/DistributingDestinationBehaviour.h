#pragma once

#include "engine/core/Math.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Distributing {

// A destination area: its trigger takes the goods of its colour.
class DistributingDestinationBehaviour : public Common::ReactiveBehaviourBase {
 public:
  engine::Color color;

  const engine::Color& GetColor() const { return color; }
  void SetColor(const engine::Color& value) { color = value; }
};

}  // namespace Brindle::MiniGames::Distributing
