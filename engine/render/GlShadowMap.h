#pragma once

#include "engine/render/GlApi.h"

namespace engine::render {

// A square depth texture rendered from the light, sampled with hardware depth comparison.
class GlShadowMap {
 public:
  explicit GlShadowMap(int size);
  ~GlShadowMap();
  GlShadowMap(const GlShadowMap&) = delete;
  GlShadowMap& operator=(const GlShadowMap&) = delete;

  int Size() const { return _size; }
  // Binds the map for drawing depth and clears it.
  void BeginDrawing() const;
  void BindForSampling(GLenum unit) const;

 private:
  int _size;
  GLuint _framebuffer = 0;
  GLuint _depth = 0;
};

}  // namespace engine::render
