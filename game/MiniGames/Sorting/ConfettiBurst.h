#pragma once

#include "engine/core/Component.h"

namespace Brindle::MiniGames::Sorting {

// The celebration: each time its object is switched on, every particle system under it throws one
// burst of paper up into the air.
class ConfettiBurst : public engine::Component {
 public:
  // Set by the scene author: pieces per particle system and burst.
  int piecesPerBurst = 60;

 protected:
  void OnEnable() override;
};

}  // namespace Brindle::MiniGames::Sorting
