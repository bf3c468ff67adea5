#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Rng.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/Automation/MiniGameStrategy.h"

namespace Brindle::Automation {

// Plays the curling jackpot as a player would: when the hint circle shows, it presses in the pull
// area, pulls down about the distance that reaches the jackpot, watches the swinging arrow on the
// screen and lets go as it comes round to straight. Its pull and its timing vary a little from throw
// to throw (drawn from a source of its own, seeded by the run's seed), so the pays spread over the rings.
class CurlingStrategy : public MiniGameStrategy {
 public:
  explicit CurlingStrategy(std::uint64_t seed) : _random(seed) {}

  // How far a pull and a release may miss the ideal: a share of the pull, and degrees of aim.
  static constexpr float PullSpread = 0.04f;
  static constexpr float AimSpreadDegrees = 2;
  // Frames the finger takes to pull down.
  static constexpr int PullFrames = 12;

  void Act(engine::Scene& scene, engine::input::Input& input) override;

 private:
  enum class Phase { Waiting, Pulling, Thrown };

  void Press(engine::Scene& scene, engine::input::Input& input);
  void Pull(engine::Scene& scene, engine::input::Input& input);

  engine::Rng _random;
  Phase _phase = Phase::Waiting;
  engine::Vector2 _start{0, 0};
  float _pullPixels = 0;
  float _aimDegrees = 0;
  int _pullFrame = 0;
  std::optional<float> _lastAim;
};

}  // namespace Brindle::Automation
