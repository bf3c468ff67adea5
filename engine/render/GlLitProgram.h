#pragma once

#include "engine/core/Math.h"
#include "engine/render/GlProgram.h"

namespace engine::render {

// The lighting a camera's surfaces share.
struct LitFrame {
  Matrix4 viewProjection{1};
  Matrix4 lightViewProjection{1};
  Vector3 lightColor{0, 0, 0};
  Vector3 lightDirection{0, -1, 0};
  Vector3 ambientSky{0, 0, 0};
  Vector3 ambientEquator{0, 0, 0};
  Vector3 ambientGround{0, 0, 0};
  float shadowTexelDepth = 0;  // one shadow map texel's size in the map's depth units
};

// One variant of the lit program, with or without the surface texture and the shadow map;
// surface textures are read from unit 0 and the shadow map from unit 1.
class GlLitProgram {
 public:
  // Compiles the variant; throws RenderError on failure. shadowMapSize is in texels.
  GlLitProgram(bool textured, bool shadowed, int shadowMapSize);

  // Makes this variant the program drawn with.
  void Use() const { _program.Use(); }
  // Sets the uniforms of a camera's drawing; the program must be in use.
  void SetFrame(const LitFrame& frame) const;

 private:
  GlProgram _program;
  GLint _viewProjection;
  GLint _lightViewProjection;
  GLint _lightColor;
  GLint _lightDirection;
  GLint _ambientSky;
  GLint _ambientEquator;
  GLint _ambientGround;
  GLint _shadowTexelDepth;
};

}  // namespace engine::render
