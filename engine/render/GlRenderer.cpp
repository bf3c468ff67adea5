/*
 * Draws a whole frame: it gathers the surfaces, refreshes the shadow map where needed, draws the
 * cameras in order into an offscreen target, adds the UI, and shows the result if the window is
 * visible. PrepareSurfaces fills _surfaces, which both the shadow pass and DrawCamera read. Each
 * pass fills _drawList, uploads its records to _instances and hands the batches to DrawBatches.
 * DrawShadowMap writes the light's projection into _litFrame before DrawCamera completes it, so
 * that order matters.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/GlShaders.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShadowProjection.h"

namespace engine::render {

namespace {

constexpr int ShadowMapSize = 1024;
constexpr GLenum SurfaceTextureUnit = GL_TEXTURE0;
constexpr GLenum ShadowTextureUnit = GL_TEXTURE1;

// An inverted box: merging anything into it yields exactly that thing, and IsEmpty recognises it
// by min lying above max.
const Bounds EmptyBounds{Vector3(std::numeric_limits<float>::max()),
                         Vector3(std::numeric_limits<float>::lowest())};

Vector3 Rgb(const Color& color) {
  return {color.r, color.g, color.b};
}

Bounds WorldBounds(const Bounds& local, const Matrix4& model) {
  Bounds world = EmptyBounds;
  // The three bits of the number choose min or max per axis, so 5 (binary 101) is max x, min y,
  // max z. All eight are moved because rotation can make any of them an extreme.
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 point((corner & 1) ? local.max.x : local.min.x, (corner & 2) ? local.max.y : local.min.y,
                        (corner & 4) ? local.max.z : local.min.z);
    const Vector3 moved(model * Vector4(point, 1));
    world.min = glm::min(world.min, moved);
    world.max = glm::max(world.max, moved);
  }
  return world;
}

void Merge(Bounds& box, const Bounds& other) {
  box.min = glm::min(box.min, other.min);
  box.max = glm::max(box.max, other.max);
}

bool IsEmpty(const Bounds& box) {
  return box.min.x > box.max.x;
}

// How far along a direction the box reaches, at its nearest or its farthest corner.
float Reach(const Bounds& box, const Vector3& direction, bool farthest) {
  const Vector3 low = box.min * direction;
  const Vector3 high = box.max * direction;
  // Each axis is picked on its own, which finds the right corner without trying all eight. For
  // direction (0,-1,0) and y from 0 to 2, the nearest reach is -2 and the farthest 0.
  const Vector3 picked = farthest ? glm::max(low, high) : glm::min(low, high);
  return picked.x + picked.y + picked.z;
}

// The box around where a caster's shadow can fall: the caster swept along the light until it
// passes the farthest receiver.
Bounds ShadowVolume(const Bounds& caster, const Vector3& direction, float farthestReceiver) {
  // Measured from the caster's nearest corner so that the whole box gets past the receiver. With
  // light straight down, a caster at y 4 to 6 and a farthest reach of 0, the length is 6. A caster
  // already beyond the receivers gets 0 and is not swept backwards.
  const float length = std::max(farthestReceiver - Reach(caster, direction, false), 0.0f);
  Bounds volume = caster;
  Merge(volume, {caster.min + direction * length, caster.max + direction * length});
  return volume;
}

bool Drawn(const Camera& camera, const MeshRenderer& renderer) {
  const int layer = renderer.GetGameObject().GetLayer();
  // Bit n of the mask stands for layer n: mask 5 draws layers 0 and 2 but not 1.
  return (camera.GetCullingMask() >> layer) & 1u;
}

}  // namespace

GlRenderer::GlRenderer(SdlWindow& window) : _window(window), _shadowMap(ShadowMapSize) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Draw(const FrameView& frame) {
  PrepareSurfaces(frame);
  // DrawShadowMap dereferences the light, so this condition must hold before it is called.
  // DrawCamera and UseLitVariant read the flag later in the frame.
  _shadowsThisFrame = frame.settings.shadows && frame.light && !frame.cameras.empty();
  if (_shadowsThisFrame) DrawShadowMap(frame);

  // Comes after the shadow pass so that the cameras draw with this framebuffer and viewport.
  _target.BindForDrawing(frame.width, frame.height);
  glDepthMask(GL_TRUE);
  // Clearing is otherwise done by DrawCamera, so without a camera the previous frame would remain.
  if (frame.cameras.empty()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Only the first camera clears colour; later ones draw over its picture.
  for (std::size_t i = 0; i < frame.cameras.size(); ++i) DrawCamera(*frame.cameras[i], frame, i == 0);
  if (frame.ui) _ui.Draw(*frame.ui, frame.width, frame.height);

  // Offscreen, the frame is read from the target; a software driver would compile a blit program for
  // a copy nobody sees.
  if (_window.IsShown()) {
    _target.BlitToScreen(_window.DrawableWidth(), _window.DrawableHeight());
    _window.Swap();
  }
  // Left until the drawing is done, because _surfaces points at meshes obtained from _meshes.
  _meshes.DropExpired();
  _textures.DropExpired();
}

void GlRenderer::PrepareSurfaces(const FrameView& frame) {
  _surfaces.clear();
  for (const MeshRenderer* renderer : frame.renderers) {
    const Matrix4 model = renderer->GetTransform().LocalToWorldMatrix();
    const glm::mat3 linear(model);
    // Normals need the inverse transpose to stay perpendicular under uneven scale: scaling x by 2
    // scales a normal's x by 0.5. A negative determinant, as from scale (-1,1,1), marks a model
    // that mirrors.
    _surfaces.push_back({renderer, &_meshes.Get(renderer->GetMesh()), model,
                         glm::transpose(glm::inverse(linear)), glm::determinant(linear) < 0,
                         WorldBounds(renderer->GetMesh()->GetBounds(), model)});
  }
}

bool GlRenderer::SeenByAnyCamera(const Bounds& box) const {
  return std::any_of(_views.begin(), _views.end(), [&](const Frustum& view) { return view.MayContain(box); });
}

void GlRenderer::DrawShadowMap(const FrameView& frame) {
  _views.clear();
  for (const Camera* camera : frame.cameras)
    _views.emplace_back(camera->ProjectionMatrix() * camera->ViewMatrix());
  // Only what a camera sees needs shadows, and only casters whose shadows can reach it.
  Bounds receivers = EmptyBounds;
  // The receivers must be complete before casters are chosen, as their farthest reach sets how far
  // each shadow is swept.
  for (const Surface& surface : _surfaces) {
    if (SeenByAnyCamera(surface.bounds)) Merge(receivers, surface.bounds);
  }
  const Vector3 direction = frame.light->Direction();
  const float farthestReceiver = Reach(receivers, direction, true);
  Bounds casters = EmptyBounds;
  _casters.clear();
  for (const Surface& surface : _surfaces) {
    // The test for no receivers comes first, so ShadowVolume is not run with a reach taken from
    // the inverted empty box.
    if (IsEmpty(receivers) || !surface.renderer->CastsShadows() ||
        !SeenByAnyCamera(ShadowVolume(surface.bounds, direction, farthestReceiver))) {
      continue;
    }
    Merge(casters, surface.bounds);
    const std::shared_ptr<Mesh>& mesh = surface.renderer->GetMesh();
    // The texel rectangle is left empty because it depends on the projection, which is fitted only
    // once all casters are known.
    _casters.push_back({mesh, mesh->Version(), surface.model, &surface, {}});
  }
  // Replaces the inverted boxes, so their extreme float values do not go into the projection.
  if (IsEmpty(receivers)) receivers = {};
  if (IsEmpty(casters)) casters = receivers;
  const ShadowProjection projection = FitShadowProjection(direction, casters, receivers, _shadowMap.Size());
  _litFrame.lightViewProjection = projection.viewProjection;
  _litFrame.shadowTexelDepth = projection.texelDepth;
  for (CasterState& caster : _casters)
    caster.texels = ShadowTexels(projection, caster.surface->bounds, _shadowMap.Size());

  // With the light's view as before, only where casters changed needs drawing again: there, every
  // caster that reaches it. Nothing changed at all, and the map still holds these very depths.
  const int size = _shadowMap.Size();
  // Starts as the whole map, which is what gets redrawn when the view differs, the number of
  // casters differs or the map holds nothing yet.
  TexelRect changed{0, 0, size, size};
  if (_shadowMapHolds && projection.viewProjection == _shadowMapView &&
      _casters.size() == _shadowMapCasters.size()) {
    changed = {};
    // Casters are compared by position in the list, so a change of order also counts as a change.
    for (std::size_t i = 0; i < _casters.size(); ++i) {
      if (_casters[i] == _shadowMapCasters[i]) continue;
      // Both rectangles are joined: the old one to remove the depths left behind, the new one to
      // draw the caster where it is now.
      changed = changed.Join(_casters[i].texels).Join(_shadowMapCasters[i].texels);
    }
    if (changed.IsEmpty()) return;
  }
  _drawList.Clear();
  for (const CasterState& caster : _casters) {
    // Unchanged casters that touch the rectangle are drawn too, since their depths inside it are
    // being replaced.
    if (!caster.texels.Overlaps(changed)) continue;
    const Surface& surface = *caster.surface;
    InstanceRecord record;
    record.model = surface.model;
    for (const Submesh& submesh : surface.renderer->GetMesh()->Submeshes()) {
      if (submesh.indexCount > 0)
        _drawList.AddOpaque({surface.mesh, &submesh, nullptr, surface.mirrored}, record);
    }
  }
  // The list just drawn becomes the one the next frame compares with. This must follow the loop
  // above, which still reads _casters.
  std::swap(_casters, _shadowMapCasters);
  _shadowMapView = projection.viewProjection;
  _shadowMapHolds = true;

  _drawList.Build();
  _instances.Upload(_drawList.Records());
  glEnable(GL_SCISSOR_TEST);
  // The scissor limits clears as well as draws, so it is set before BeginDrawing to protect depths
  // outside the rectangle.
  glScissor(changed.x0, changed.y0, changed.x1 - changed.x0, changed.y1 - changed.y0);
  _shadowMap.BeginDrawing();
  if (!_depthProgram) _depthProgram.emplace(shaders::DepthVertex, shaders::DepthFragment);
  _depthProgram->Use();
  glUniformMatrix4fv(_depthProgram->Uniform("uLightViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(_litFrame.lightViewProjection));
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  // Only faces towards the light can be nearest to it on a closed surface; the light's view does
  // not mirror, so they are counter-clockwise.
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  // Unlit batches skip the lit programs and textures, so the depth program chosen above stays in
  // use.
  DrawBatches(_drawList.OpaqueBatches(), false);
  glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::UseLitVariant(bool textured) {
  // Four slots, one per combination: textured with shadows is 1 + 2 = slot 3. A program is
  // compiled the first time its combination is drawn.
  LitVariantSlot& slot = _litVariants[(textured ? 1 : 0) + (_shadowsThisFrame ? 2 : 0)];
  if (!slot.program) slot.program.emplace(textured, _shadowsThisFrame, ShadowMapSize);
  slot.program->Use();
  // Uniforms stay with their program, so each variant needs the frame values once per camera.
  // _litCamera goes up for every camera drawn, which makes a slot's older number stale.
  if (slot.litCamera == _litCamera) return;
  slot.program->SetFrame(_litFrame);
  slot.litCamera = _litCamera;
}

void GlRenderer::DrawCamera(const Camera& camera, const FrameView& frame, bool clearsColour) {
  _drawList.Clear();
  const Vector3 eye = camera.GetTransform().GetPosition();
  const Matrix4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
  const Frustum view(viewProjection);
  for (const Surface& surface : _surfaces) {
    if (!Drawn(camera, *surface.renderer) || !view.MayContain(surface.bounds)) continue;
    const std::vector<Submesh>& submeshes = surface.renderer->GetMesh()->Submeshes();
    for (std::size_t i = 0; i < submeshes.size(); ++i) {
      // MaterialForSubmesh goes by position, so empty submeshes are skipped without renumbering
      // the others.
      if (submeshes[i].indexCount == 0) continue;
      const Material* material = surface.renderer->MaterialForSubmesh(i);
      InstanceRecord record{surface.model, surface.normalMatrix};
      DrawKey key{surface.mesh, &submeshes[i], nullptr, surface.mirrored};
      // Without a material the record keeps its default white, and the draw is opaque and
      // untextured.
      if (material) {
        const Color color = material->GetColor();
        record.color = {color.r, color.g, color.b, color.a};
        if (material->GetTexture()) {
          // The key points at the material's own texture pointer, so it must stay in place until
          // the batches are drawn.
          key.texture = &material->GetTexture();
          // Uploaded now, before the shadow map is bound, as making a texture binds it.
          _textures.Get(*key.texture);
          record.textureTransform = {material->GetTextureScale(), material->GetTextureOffset()};
        }
      }
      if (material && material->IsTransparent()) {
        // Distance is taken to the model's origin, the matrix's fourth column. Submeshes of one
        // surface therefore tie and keep their order.
        _drawList.AddBlended(key, record, glm::length(Vector3(surface.model[3]) - eye));
      } else {
        _drawList.AddOpaque(key, record);
      }
    }
  }
  _drawList.Build();
  _instances.Upload(_drawList.Records());

  const Color clear = camera.GetClearColor();
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  // glClear obeys the depth mask, so writing must be on or the old depths would survive.
  glDepthMask(GL_TRUE);
  // Depth is cleared for every camera, so what an earlier one drew cannot hide this one's
  // surfaces.
  glClear(clearsColour ? (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT) : GL_DEPTH_BUFFER_BIT);
  _litFrame.viewProjection = viewProjection;
  _litFrame.lightColor = {0, 0, 0};
  _litFrame.lightDirection = {0, -1, 0};
  if (frame.light) {
    _litFrame.lightColor = Rgb(frame.light->GetColor()) * frame.light->GetIntensity();
    _litFrame.lightDirection = frame.light->Direction();
  }
  _litFrame.ambientSky = Rgb(AmbientFor(frame.settings, {0, 1, 0}));
  _litFrame.ambientEquator = Rgb(AmbientFor(frame.settings, {1, 0, 0}));
  _litFrame.ambientGround = Rgb(AmbientFor(frame.settings, {0, -1, 0}));
  // Raised once _litFrame is complete, so each lit variant sends the new values when next used.
  ++_litCamera;
  if (_shadowsThisFrame) _shadowMap.BindForSampling(ShadowTextureUnit);

  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  // Opaque surfaces go first so that their depths hide blended ones behind them.
  DrawBatches(_drawList.OpaqueBatches(), true);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces still test depth but do not write it, so they cannot hide each other or the
  // particles drawn afterwards.
  glDepthMask(GL_FALSE);
  DrawBatches(_drawList.BlendedBatches(), true);

  // The front-face setting is whatever the last batch left, so culling is turned off to keep the
  // squares from vanishing by winding. Blending on and depth writes off carry over from the
  // blended draws.
  glDisable(GL_CULL_FACE);
  // Rebuilt per camera, since the squares follow its right and up axes.
  _particles.Build(frame.particleSystems, camera.GetTransform().Right(), camera.GetTransform().Up());
  if (!_particles.Empty()) {
    if (!_particleProgram) _particleProgram.emplace(shaders::ParticleVertex, shaders::ParticleFragment);
    _particleProgram->Use();
    glUniformMatrix4fv(_particleProgram->Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    _particles.Draw();
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void GlRenderer::DrawBatches(const std::vector<DrawBatch>& batches, bool lit) {
  // Empty at first, which differs from both true and false, so the first lit batch always selects
  // a program.
  std::optional<bool> texturedInUse;
  const Texture* boundTexture = nullptr;
  for (const DrawBatch& batch : batches) {
    if (lit) {
      const Texture* texture = batch.key.TextureSource();
      if (texturedInUse != (texture != nullptr)) {
        UseLitVariant(texture != nullptr);
        texturedInUse = texture != nullptr;
      }
      // Texture bindings belong to the unit, not the program, so the bound texture is still good
      // after a change of variant.
      if (texture && texture != boundTexture) {
        _textures.Get(*batch.key.texture).Bind(SurfaceTextureUnit);
        boundTexture = texture;
      }
    }
    // The camera's view mirrors z, turning front faces clockwise; a mirroring model turns them back.
    glFrontFace(lit == batch.key.mirrored ? GL_CCW : GL_CW);
    // The vertex array must be bound before Attach, which writes the instance attributes into
    // whichever one is bound. They are set for every batch because each starts at its own record.
    batch.key.mesh->Bind();
    _instances.Attach(batch.firstRecord);
    batch.key.mesh->DrawInstances(*batch.key.submesh, batch.count);
  }
}

}  // namespace engine::render
