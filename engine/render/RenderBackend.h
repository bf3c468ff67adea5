#pragma once

#include "engine/render/FrameView.h"

namespace engine::render {

// Draws gathered frames on some device. Headless runs have none.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Draws the frame and shows it.
  virtual void Draw(const FrameView& frame) = 0;
};

}  // namespace engine::render
