#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/Automation/MiniGameStrategy.h"

namespace Brindle::Automation {

// Plays the gathering board as a player would, through the pointer only: it picks the cube nearest
// the goal, brings the pusher round behind it, and drags the pusher through it towards the goal.
class GatheringStrategy : public MiniGameStrategy {
 public:
  // Board units a drag across the whole screen width and height is expected to move the pusher.
  static constexpr float ExpectedUnitsPerScreenWidth = 8.8f;
  static constexpr float ExpectedUnitsPerScreenHeight = 12.8f;

  void Act(engine::Scene& scene, engine::input::Input& input) override;

 private:
  // Holds the pointer where it makes the pusher head for target; starts a fresh drag when needed.
  void Steer(engine::input::Input& input, const engine::Vector3& pusher, const engine::Vector3& target);
  void Release(engine::input::Input& input);

  engine::Vector2 _pressedAt{0, 0};
  engine::Vector3 _pusherAtPress{0, 0, 0};
  engine::Ref<engine::GameObject> _cube;
  int _framesOnCube = 0;
  int _framesLifted = 0;
  int _framesHeld = 0;
  std::int64_t _frame = 0;
  // Cubes given up on, and the frame until which they wait.
  std::map<const engine::GameObject*, std::int64_t> _givenUp;
};

}  // namespace Brindle::Automation
