#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/Scene/ScreensWidgets.h"
#include "game/Scene/SkinStandsLayout.h"

namespace Brindle::Scene {

class SkinStandsCanvas {
 public:
  // Adds a stand's canvas, kept over the stand as the camera sees it: the claim button (a green
  // "FREE" button with the advertisement mark) first, then the unlock day text.
  static engine::GameObject& Build(ScreensWidgets& widgets, engine::GameObject& stand,
                                   const SkinStandsLayout::StandKind& kind, engine::render::Camera& camera);
};

}  // namespace Brindle::Scene
