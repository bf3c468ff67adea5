#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/render/Camera.h"

namespace Brindle::Behaviours::Skins {

// Keeps the widgets of a stand's canvas over the stand as the camera sees it, so the canvas reads
// as part of the stand while the shelf pages. Each child keeps the offset (canvas units, anchored at
// the bottom left) it was laid out with, measured from the anchor's screen point.
class StandCanvasFollowBehaviour : public engine::Component {
 public:
  // Set by the scene author.
  engine::Required<engine::render::Camera> viewCamera{this, "viewCamera"};
  engine::Required<engine::GameObject> anchor{this, "anchor"};

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  std::vector<engine::Vector2> _offsets;
};

}  // namespace Brindle::Behaviours::Skins
