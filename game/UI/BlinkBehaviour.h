#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::UI {

// Swings an image's colour between two colours on a sine of the game clock.
class BlinkBehaviour : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author; the image defaults to the one on this object.
  engine::Ref<engine::ui::Image> image;
  engine::Color min{1, 1, 1, 1};
  engine::Color max{1, 1, 1, 1};
  float frequency = 1;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Brindle::UI
