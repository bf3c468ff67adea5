#pragma once

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/Automation/MiniGameStrategy.h"

namespace Brindle::Automation {

// Plays the checkout as a player would, through the pointer only: it looks at the item held in front
// of the checkout camera, drags it round until its barcode faces the camera with nothing in the way,
// then holds still so the scan starts.
class ScanningStrategy : public MiniGameStrategy {
 public:
  // Degrees of turn a drag across the whole screen is expected to give; feedback corrects any mismatch.
  static constexpr float ExpectedDegreesPerScreenWidth = 360;

  // Looks at the scene and moves, presses or releases the pointer for this frame.
  void Act(engine::Scene& scene, engine::input::Input& input) override;

 private:
  void Release(engine::input::Input& input);
  // Moves the finger to turn by these degrees (x about the world y axis, y about the world x axis).
  void Drag(engine::input::Input& input, engine::Vector2 turnDegrees);

  engine::Vector2 _pointer{0, 0};
};

}  // namespace Brindle::Automation
