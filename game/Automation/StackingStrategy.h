#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/Automation/MiniGameStrategy.h"

namespace Brindle::Automation {

// Plays the stacking game as a player would: it watches the item the launcher holds and taps the
// moment the item will be over the top of the stack, and when the continue offer appears it presses
// the continue button, a few times a game.
class StackingStrategy : public MiniGameStrategy {
 public:
  // How far, as a share of an item's width, the drop may miss the top of the stack.
  static constexpr float AimShare = 0.12f;
  // Continue offers taken in one game; later ones run out.
  static constexpr int ContinuesPerGame = 3;

  void Act(engine::Scene& scene, engine::input::Input& input) override;

 private:
  bool _releaseNext = false;
  std::optional<float> _lastHeldX;
  // Tells one game from the next.
  engine::Ref<engine::GameObject> _firstItem;
  bool _offerShown = false;
  int _offersThisGame = 0;
};

}  // namespace Brindle::Automation
