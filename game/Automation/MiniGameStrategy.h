#pragma once

#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace Brindle::Automation {

// How the bot plays one kind of mini-game: each frame of play it looks at the scene as a player
// would and acts through the input layer only.
class MiniGameStrategy {
 public:
  virtual ~MiniGameStrategy() = default;
  // Called once a frame while the mini-game is in play.
  virtual void Act(engine::Scene& scene, engine::input::Input& input) = 0;
};

}  // namespace Brindle::Automation
