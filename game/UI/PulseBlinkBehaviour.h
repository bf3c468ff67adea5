#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::UI {

// Pulses an image's colour: rests at min, rises, holds max and falls again, counted from the moment
// it was enabled; while not playing it rests at min.
class PulseBlinkBehaviour : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author; the image defaults to the one on this object.
  engine::Ref<engine::ui::Image> image;
  engine::Color min{1, 1, 1, 1};
  engine::Color max{1, 1, 1, 1};
  float minDuration = 0;
  float positiveEdgeTransientDuration = 0;
  float maxDuration = 0;
  float negativeEdgeTransientDuration = 0;
  float phaseOffset = 0;
  // Switched by the rewarded-ad button.
  bool IsPlaying = true;

  // The colour the pulse gives at game time t.
  engine::Color ColorAt(float t) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  float _enabledTime = 0;
};

}  // namespace Brindle::UI
