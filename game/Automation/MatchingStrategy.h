#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/Automation/MiniGameStrategy.h"
#include "game/MiniGames/Matching/MatchingItemBehaviour.h"

namespace Brindle::Automation {

// Plays the matching game as a player would: it drags a good it can see onto the left pad, holds it
// until it snaps in, then drags its twin onto the right pad, and leaves the pads alone while the pair
// is being checked.
class MatchingStrategy : public MiniGameStrategy {
 public:
  // Game seconds a drag may take before the bot lets go and picks again.
  static constexpr float GiveUpSeconds = 3;

  void Act(engine::Scene& scene, engine::input::Input& input) override;

 private:
  engine::Ref<MiniGames::Matching::MatchingItemBehaviour> _dragged;
  engine::Ref<engine::GameObject> _target;
  float _dragStartedAt = 0;
};

}  // namespace Brindle::Automation
