#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/ui/Graphic.h"

namespace Brindle::UI {

// Shows and fades this object's graphic together with another one, so a widget drawn in several
// layers (a gold star inside a white rim, rays around a glow) appears and fades as one.
class FollowGraphicBehaviour : public engine::Component {
 public:
  // Set by the scene author.
  engine::Required<engine::ui::Graphic> source{this, "source"};

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  float _ownAlpha = 1;
};

}  // namespace Brindle::UI
