#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Stacking {

// A column of arrows flowing down from the launcher, showing where a held item will fall. Arrows fade
// in below the launcher, stay clear for a while and fade out further down, then start again at the top.
class GuideLineBehaviour : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author: one arrow (its first mesh renderer's colour is faded), how many, their
  // spacing and their speed downwards in units per second.
  engine::Template arrowImage;
  int arrowQty = 0;
  float arrowInterval = 1;
  float arrowSpeed = 1;

  // The opacity of an arrow at a local height, given the spacing.
  static float OpacityAt(float localY, float interval);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Paint(engine::GameObject& arrow) const;

  std::vector<engine::Ref<engine::GameObject>> _arrowImages;
};

}  // namespace Brindle::MiniGames::Stacking
