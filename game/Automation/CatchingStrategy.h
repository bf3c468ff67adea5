#pragma once

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/Automation/MiniGameStrategy.h"

namespace Brindle::Automation {

// Plays the catching game as a player would: it predicts where the lowest falling good will land (or,
// with none falling, where the next one will leave the belt) and holds its finger on the play area
// above that point, so the cart slides under it; when the continue offer appears it lets go and
// presses the continue button.
class CatchingStrategy : public MiniGameStrategy {
 public:
  void Act(engine::Scene& scene, engine::input::Input& input) override;

 private:
  bool _holding = false;
  bool _releaseNext = false;
};

}  // namespace Brindle::Automation
