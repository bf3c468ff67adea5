#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Frustum.h"
#include "engine/render/GlCache.h"
#include "engine/render/GlDrawList.h"
#include "engine/render/GlFrameTarget.h"
#include "engine/render/GlInstanceBuffer.h"
#include "engine/render/GlLitProgram.h"
#include "engine/render/GlMesh.h"
#include "engine/render/GlParticleBatch.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlShadowMap.h"
#include "engine/render/GlTexture.h"
#include "engine/render/GlUiRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/ShadowProjection.h"

namespace engine::render {

class Camera;
class Material;
class MeshRenderer;

// Draws frames with OpenGL 3.3 into the window's context: each camera in depth order, opaque
// surfaces, then transparent ones back to front, then particles, and the scene's UI over all of
// them; the light's shadow map first when shadows are on (kept from the frame before when neither
// the casters nor the light's view changed). Surfaces that share a mesh, texture and winding are
// drawn together as instances. Frames are drawn into an offscreen target and copied
// to the window, so the last frame stays readable after it is shown.
class GlRenderer : public RenderBackend {
 public:
  // Renders in the window's current context. Programs compile when first drawn with; Draw throws
  // RenderError when one fails.
  explicit GlRenderer(SdlWindow& window);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Draws the frame, copies it to the window and presents it.
  void Draw(const FrameView& frame) override;
  // The last frame drawn, bottom row first.
  Texture ReadLastFrame() const { return _target.ReadPixels(); }

 private:
  struct Surface {
    const MeshRenderer* renderer;
    const GlMesh* mesh;
    Matrix4 model;
    glm::mat3 normalMatrix;
    bool mirrored;
    Bounds bounds;  // in the world
  };
  // A caster as drawn into the shadow map: which mesh, at which version, where, and the map's
  // texels it covers (its surface is valid only in the frame it was gathered).
  struct CasterState {
    std::weak_ptr<const Mesh> mesh;
    std::uint64_t version;
    Matrix4 model;
    const Surface* surface;
    TexelRect texels;

    friend bool operator==(const CasterState& a, const CasterState& b) {
      // Owners, not addresses: a new mesh at a freed mesh's address is another mesh.
      return !a.mesh.owner_before(b.mesh) && !b.mesh.owner_before(a.mesh) && a.version == b.version &&
             a.model == b.model;
    }
  };

  void PrepareSurfaces(const FrameView& frame);
  void DrawShadowMap(const FrameView& frame);
  void DrawCamera(const Camera& camera, const FrameView& frame, bool clearsColour);
  // Draws the batches from the records last uploaded: lit, each with the program variant for its
  // texture, or depth only with the program in use.
  void DrawBatches(const std::vector<DrawBatch>& batches, bool lit);
  // Puts the lit variant for this texturing (and this frame's shadows) in use with the camera's lighting.
  void UseLitVariant(bool textured);
  bool SeenByAnyCamera(const Bounds& box) const;

  // A lit variant, compiled when first drawn with, and the camera whose lighting it holds.
  struct LitVariantSlot {
    std::optional<GlLitProgram> program;
    std::uint64_t litCamera = 0;
  };

  SdlWindow& _window;
  // Programs are compiled on first use, so a start pays only for what its first frame draws.
  std::array<LitVariantSlot, 4> _litVariants;  // indexed by textured + 2 * shadowed
  std::optional<GlProgram> _depthProgram;
  std::optional<GlProgram> _particleProgram;
  GlShadowMap _shadowMap;
  GlFrameTarget _target;
  GlParticleBatch _particles;
  GlUiRenderer _ui;
  GlCache<Mesh, GlMesh> _meshes;
  GlCache<Texture, GlTexture> _textures;
  GlInstanceBuffer _instances;
  GlDrawList _drawList;
  std::vector<Surface> _surfaces;
  std::vector<Frustum> _views;  // the cameras' views this frame
  LitFrame _litFrame;
  std::uint64_t _litCamera = 0;  // counts the cameras drawn, so each variant's lighting is set once for each
  std::vector<CasterState> _casters;  // this frame's, while gathering
  std::vector<CasterState> _shadowMapCasters;
  Matrix4 _shadowMapView{1};
  bool _shadowMapHolds = false;
  bool _shadowsThisFrame = false;
};

}  // namespace engine::render
