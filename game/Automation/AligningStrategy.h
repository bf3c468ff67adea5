#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/Automation/MiniGameStrategy.h"
#include "game/MiniGames/Aligning/AligningItemBehaviour.h"

namespace Brindle::Automation {

// Plays the aligning game as a player would: it looks for goods standing off their straight pose and
// taps each once, never a straight one; when the continue offer appears it presses the continue
// button.
class AligningStrategy : public MiniGameStrategy {
 public:
  // How far a good may stand off, or lean, and still look straight.
  static constexpr float StraightDistance = 0.02f;
  static constexpr float StraightDegrees = 2;

  void Act(engine::Scene& scene, engine::input::Input& input) override;

 private:
  bool _releaseNext = false;
  // Goods already tapped: they are moving back to straight and must not be tapped again.
  std::vector<engine::Ref<MiniGames::Aligning::AligningItemBehaviour>> _tapped;
};

}  // namespace Brindle::Automation
