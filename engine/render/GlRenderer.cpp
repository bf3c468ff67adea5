#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlShaders.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace engine::render {

namespace {

constexpr int ShadowMapSize = 2048;
constexpr GLenum SurfaceTextureUnit = GL_TEXTURE0;
constexpr GLenum ShadowTextureUnit = GL_TEXTURE1;

void SetVector(GLint location, const Color& color) {
  glUniform3f(location, color.r, color.g, color.b);
}

Bounds WorldBounds(const Bounds& local, const Matrix4& model) {
  Bounds world{Vector3(std::numeric_limits<float>::max()), Vector3(std::numeric_limits<float>::lowest())};
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 point((corner & 1) ? local.max.x : local.min.x, (corner & 2) ? local.max.y : local.min.y,
                        (corner & 4) ? local.max.z : local.min.z);
    const Vector3 moved(model * Vector4(point, 1));
    world.min = glm::min(world.min, moved);
    world.max = glm::max(world.max, moved);
  }
  return world;
}

bool Drawn(const Camera& camera, const MeshRenderer& renderer) {
  const int layer = renderer.GetGameObject().GetLayer();
  return (camera.GetCullingMask() >> layer) & 1u;
}

}  // namespace

GlRenderer::GlRenderer(SdlWindow& window)
    : _window(window),
      _litProgram(shaders::LitVertex, shaders::LitFragment),
      _depthProgram(shaders::DepthVertex, shaders::DepthFragment),
      _particleProgram(shaders::ParticleVertex, shaders::ParticleFragment),
      _surfaceUniforms{_litProgram.Uniform("uColor"), _litProgram.Uniform("uHasTexture"),
                       _litProgram.Uniform("uTextureTransform"), _litProgram.Uniform("uModel"),
                       _litProgram.Uniform("uNormalMatrix")},
      _shadowMap(ShadowMapSize) {
  _litProgram.Use();
  glUniform1i(_litProgram.Uniform("uTexture"), 0);
  glUniform1i(_litProgram.Uniform("uShadowMap"), 1);
  glUniform1f(_litProgram.Uniform("uShadowTexel"), 1.0f / ShadowMapSize);
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Draw(const FrameView& frame) {
  PrepareSurfaces(frame);
  _shadowsThisFrame = frame.settings.shadows && frame.light;
  if (_shadowsThisFrame) DrawShadowMap(frame);

  _target.BindForDrawing(frame.width, frame.height);
  glDepthMask(GL_TRUE);
  if (frame.cameras.empty()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (std::size_t i = 0; i < frame.cameras.size(); ++i) DrawCamera(*frame.cameras[i], frame, i == 0);
  if (frame.ui) _ui.Draw(*frame.ui, frame.width, frame.height);

  _target.BlitToScreen(_window.DrawableWidth(), _window.DrawableHeight());
  _window.Swap();
  _meshes.DropExpired();
  _textures.DropExpired();
}

void GlRenderer::PrepareSurfaces(const FrameView& frame) {
  _surfaces.clear();
  for (const MeshRenderer* renderer : frame.renderers) {
    _surfaces.push_back(
        {renderer, renderer->GetTransform().LocalToWorldMatrix(), &_meshes.Get(renderer->GetMesh())});
  }
}

void GlRenderer::DrawShadowMap(const FrameView& frame) {
  Bounds scene{Vector3(std::numeric_limits<float>::max()), Vector3(std::numeric_limits<float>::lowest())};
  for (const Surface& surface : _surfaces) {
    const Bounds bounds = WorldBounds(surface.renderer->GetMesh()->GetBounds(), surface.model);
    scene.min = glm::min(scene.min, bounds.min);
    scene.max = glm::max(scene.max, bounds.max);
  }
  if (_surfaces.empty()) scene = {};
  // An orthographic view from the light that holds the sphere around everything drawn.
  const Vector3 centre = scene.Center();
  const float radius = std::max(glm::length(scene.Size()) / 2, 0.01f);
  const Vector3 direction = frame.light->Direction();
  const Vector3 up = std::abs(direction.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
  const Matrix4 view = glm::lookAt(centre - direction * (2 * radius), centre, up);
  const Matrix4 projection = glm::ortho(-radius, radius, -radius, radius, 0.9f * radius, 3.1f * radius);
  _lightViewProjection = projection * view;

  _shadowMap.BeginDrawing();
  _depthProgram.Use();
  glUniformMatrix4fv(_depthProgram.Uniform("uLightViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(_lightViewProjection));
  const GLint model = _depthProgram.Uniform("uModel");
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  for (const Surface& surface : _surfaces) {
    if (!surface.renderer->CastsShadows()) continue;
    glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(surface.model));
    for (const Submesh& submesh : surface.renderer->GetMesh()->Submeshes()) surface.mesh->Draw(submesh);
  }
}

void GlRenderer::SetFrameUniforms(const FrameView& frame, const Matrix4& viewProjection) {
  _litProgram.Use();
  glUniformMatrix4fv(_litProgram.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniformMatrix4fv(_litProgram.Uniform("uLightViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(_lightViewProjection));
  Color lightColor{0, 0, 0, 1};
  Vector3 lightDirection(0, -1, 0);
  if (frame.light) {
    const Color color = frame.light->GetColor();
    const float intensity = frame.light->GetIntensity();
    lightColor = {color.r * intensity, color.g * intensity, color.b * intensity, 1};
    lightDirection = frame.light->Direction();
  }
  SetVector(_litProgram.Uniform("uLightColor"), lightColor);
  glUniform3f(_litProgram.Uniform("uLightDirection"), lightDirection.x, lightDirection.y, lightDirection.z);
  SetVector(_litProgram.Uniform("uAmbientSky"), AmbientFor(frame.settings, {0, 1, 0}));
  SetVector(_litProgram.Uniform("uAmbientEquator"), AmbientFor(frame.settings, {1, 0, 0}));
  SetVector(_litProgram.Uniform("uAmbientGround"), AmbientFor(frame.settings, {0, -1, 0}));
  glUniform1i(_litProgram.Uniform("uShadows"), _shadowsThisFrame ? 1 : 0);
  _shadowMap.BindForSampling(ShadowTextureUnit);
}

void GlRenderer::DrawCamera(const Camera& camera, const FrameView& frame, bool clearsColour) {
  const Color clear = camera.GetClearColor();
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glDepthMask(GL_TRUE);
  glClear(clearsColour ? (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT) : GL_DEPTH_BUFFER_BIT);
  const Matrix4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
  SetFrameUniforms(frame, viewProjection);

  // The view mirrors z, so front faces are clockwise on screen.
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  struct Transparent {
    const Surface* surface;
    std::size_t submesh;
    const Material* material;
    float distance;
  };
  std::vector<Transparent> transparent;
  const Vector3 eye = camera.GetTransform().GetPosition();
  for (const Surface& surface : _surfaces) {
    if (!Drawn(camera, *surface.renderer)) continue;
    const std::size_t submeshes = surface.renderer->GetMesh()->Submeshes().size();
    for (std::size_t i = 0; i < submeshes; ++i) {
      const Material* material = surface.renderer->MaterialForSubmesh(i);
      if (material && material->IsTransparent()) {
        transparent.push_back({&surface, i, material, glm::length(Vector3(surface.model[3]) - eye)});
        continue;
      }
      DrawSurface(surface, i, material);
    }
  }

  std::sort(transparent.begin(), transparent.end(),
            [](const Transparent& a, const Transparent& b) { return a.distance > b.distance; });
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Transparent& item : transparent) DrawSurface(*item.surface, item.submesh, item.material);

  glDisable(GL_CULL_FACE);
  _particleProgram.Use();
  glUniformMatrix4fv(_particleProgram.Uniform("uViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(viewProjection));
  _particles.Build(frame.particleSystems, camera.GetTransform().Right(), camera.GetTransform().Up());
  _particles.Draw();
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void GlRenderer::DrawSurface(const Surface& surface, std::size_t submesh, const Material* material) {
  const Color color = material ? material->GetColor() : Color{1, 1, 1, 1};
  glUniform4f(_surfaceUniforms.color, color.r, color.g, color.b, color.a);
  const std::shared_ptr<Texture>* texture =
      material && material->GetTexture() ? &material->GetTexture() : nullptr;
  glUniform1i(_surfaceUniforms.hasTexture, texture ? 1 : 0);
  if (texture) {
    _textures.Get(*texture).Bind(SurfaceTextureUnit);
    const Vector2 scale = material->GetTextureScale();
    const Vector2 offset = material->GetTextureOffset();
    glUniform4f(_surfaceUniforms.textureTransform, scale.x, scale.y, offset.x, offset.y);
  }
  glUniformMatrix4fv(_surfaceUniforms.model, 1, GL_FALSE, glm::value_ptr(surface.model));
  const glm::mat3 linear(surface.model);
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
  glUniformMatrix3fv(_surfaceUniforms.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  // A mirroring scale turns the winding over as well as the view's mirror does.
  glFrontFace(glm::determinant(linear) < 0 ? GL_CCW : GL_CW);
  surface.mesh->Draw(surface.renderer->GetMesh()->Submeshes()[submesh]);
}

}  // namespace engine::render
