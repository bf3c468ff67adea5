#pragma once

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/Automation/MiniGameStrategy.h"

namespace Brindle::Automation {

// Wipes as a player would, through the pointer only: it finds the glass on screen through the camera
// and sweeps it in a zigzag, row by row from the far edge to the near one, over and over until done.
class WipingStrategy : public MiniGameStrategy {
 public:
  // Rows per sweep, and frames each row takes.
  static constexpr int Rows = 16;
  static constexpr int FramesPerRow = 12;

  void Act(engine::Scene& scene, engine::input::Input& input) override;

 private:
  int _step = 0;
};

}  // namespace Brindle::Automation
