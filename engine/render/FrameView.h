#pragma once

#include <vector>

#include "engine/render/RenderSettings.h"

namespace engine::ui {
class UiSystem;
}

namespace engine::render {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;

// What one frame draws, gathered from the scene: everything active and enabled.
struct FrameView {
  int width = 0;
  int height = 0;
  RenderSettings settings;
  std::vector<const Camera*> cameras;  // in drawing order (increasing depth)
  const Light* light = nullptr;        // the first active light, or none
  std::vector<const MeshRenderer*> renderers;
  std::vector<const ParticleSystem*> particleSystems;
  ui::UiSystem* ui = nullptr;  // the scene's UI, drawn over everything, or none
};

}  // namespace engine::render
