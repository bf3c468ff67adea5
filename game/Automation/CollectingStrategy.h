#pragma once

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/Automation/MiniGameStrategy.h"

namespace Brindle::Automation {

// Collects carts as a player would, through the pointer only: it picks the free cart whose back is
// nearest, walks round it to line up behind, and walks into its back; it takes the continue offer
// when the clock runs out.
class CollectingStrategy : public MiniGameStrategy {
 public:
  // Pointer travel, as a share of the screen, that is expected to walk the character one metre a
  // second; the walk target is corrected every frame, so a mismatch only slows it.
  static constexpr float ExpectedShareWidthPerSpeed = 0.05f;
  static constexpr float ExpectedShareHeightPerSpeed = 0.05f;

  void Act(engine::Scene& scene, engine::input::Input& input) override;

 private:
  bool _releaseNext = false;
};

}  // namespace Brindle::Automation
