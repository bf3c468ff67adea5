#pragma once

#include <vector>

#include "engine/render/GlCache.h"
#include "engine/render/GlFrameTarget.h"
#include "engine/render/GlMesh.h"
#include "engine/render/GlParticleBatch.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlShadowMap.h"
#include "engine/render/GlTexture.h"
#include "engine/render/GlUiRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlWindow.h"

namespace engine::render {

class Camera;
class Material;
class MeshRenderer;

// Draws frames with OpenGL 3.3 into the window's context: each camera in depth order, opaque
// surfaces, then transparent ones back to front, then particles, and the scene's UI over all of
// them; the light's shadow map first when shadows are on. Frames are drawn into an offscreen
// target and copied to the window, so the last frame stays readable after it is shown.
class GlRenderer : public RenderBackend {
 public:
  // Compiles the programs in the window's current context; throws RenderError on failure.
  explicit GlRenderer(SdlWindow& window);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Draws the frame, copies it to the window and presents it.
  void Draw(const FrameView& frame) override;
  // The last frame drawn, bottom row first.
  Texture ReadLastFrame() const { return _target.ReadPixels(); }

 private:
  // Locations of the lit program's per-draw uniforms, looked up once.
  struct SurfaceUniforms {
    GLint color, hasTexture, textureTransform, model, normalMatrix;
  };
  struct Surface {
    const MeshRenderer* renderer;
    Matrix4 model;
    const GlMesh* mesh;
  };

  void PrepareSurfaces(const FrameView& frame);
  void DrawShadowMap(const FrameView& frame);
  void DrawCamera(const Camera& camera, const FrameView& frame, bool clearsColour);
  void DrawSurface(const Surface& surface, std::size_t submesh, const Material* material);
  void SetFrameUniforms(const FrameView& frame, const Matrix4& viewProjection);

  SdlWindow& _window;
  GlProgram _litProgram;
  GlProgram _depthProgram;
  GlProgram _particleProgram;
  SurfaceUniforms _surfaceUniforms;
  GlShadowMap _shadowMap;
  GlFrameTarget _target;
  GlParticleBatch _particles;
  GlUiRenderer _ui;
  GlCache<Mesh, GlMesh> _meshes;
  GlCache<Texture, GlTexture> _textures;
  std::vector<Surface> _surfaces;
  Matrix4 _lightViewProjection{1};
  bool _shadowsThisFrame = false;
};

}  // namespace engine::render
