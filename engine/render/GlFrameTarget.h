#pragma once

#include "engine/render/GlApi.h"
#include "engine/render/Texture.h"

namespace engine::render {

// The framebuffer a frame is drawn into (colour and depth), kept after the frame is shown so
// the last frame can be read back at any time.
class GlFrameTarget {
 public:
  GlFrameTarget() = default;
  ~GlFrameTarget();
  GlFrameTarget(const GlFrameTarget&) = delete;
  GlFrameTarget& operator=(const GlFrameTarget&) = delete;

  // Makes the buffers the size, when they are not already, and binds them for drawing.
  void BindForDrawing(int width, int height);
  // Copies the frame to the window's default framebuffer of the given size.
  void BlitToScreen(int screenWidth, int screenHeight) const;
  // The last frame's pixels, bottom row first; a 1x1 black image before any frame.
  Texture ReadPixels() const;

 private:
  void Release();

  GLuint _framebuffer = 0;
  GLuint _colour = 0;
  GLuint _depth = 0;
  int _width = 0;
  int _height = 0;
};

}  // namespace engine::render
