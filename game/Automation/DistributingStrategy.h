#pragma once

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/Automation/MiniGameStrategy.h"

namespace Brindle::Automation {

// Plays the distributing game as a player would: it watches the next good coming down the line and,
// before it reaches the arms, taps when the arm in its path leads to another destination than the
// good's symbol; when the continue offer appears it presses the continue button.
class DistributingStrategy : public MiniGameStrategy {
 public:
  void Act(engine::Scene& scene, engine::input::Input& input) override;

 private:
  bool _releaseNext = false;
};

}  // namespace Brindle::Automation
