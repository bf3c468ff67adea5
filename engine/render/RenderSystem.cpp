/*
 * Ties rendering to a scene's frame loop: construction registers a Render-phase hook and publishes
 * the system, and destruction undoes both. When the hook fires, Gather walks the scene afresh and
 * the resulting view goes straight to the backend. The view holds raw pointers to components, so
 * it is valid only while those components live.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine::render {

namespace {

template <class T>
void CollectActive(const Scene& scene, std::vector<const T*>& found) {
  for (const GameObject* root : scene.RootObjects()) {
    for (const T* component : root->GetComponentsInChildren<T>()) {
      if (component->IsActiveAndEnabled()) found.push_back(component);
    }
  }
}

}  // namespace

RenderSystem::RenderSystem(Scene& scene, RenderBackend* backend)
    : _scene(scene),
      _backend(backend),
      _width(Camera::DefaultScreenWidth),
      _height(Camera::DefaultScreenHeight),
      _hookId(scene.AddFrameHook(FramePhase::Render, [this](float) { Render(); })) {
  scene.Provide<RenderSystem>(*this);
}

RenderSystem::~RenderSystem() {
  // The hook captures this, so it must be gone before the object is.
  _scene.RemoveFrameHook(_hookId);
  _scene.Withdraw<RenderSystem>(*this);
}

RenderSystem& RenderSystem::Of(Scene& scene) {
  return scene.Locate<RenderSystem>();
}

void RenderSystem::SetScreenSize(int width, int height) {
  _width = std::max(width, 1);
  _height = std::max(height, 1);
}

FrameView RenderSystem::Gather() const {
  FrameView frame;
  frame.width = _width;
  frame.height = _height;
  frame.settings = _settings;
  CollectActive(_scene, frame.cameras);
  // Lower depths come first; the stable sort keeps cameras of equal depth in the order they were
  // collected.
  std::stable_sort(frame.cameras.begin(), frame.cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->GetDepth() < b->GetDepth(); });
  std::vector<const Light*> lights;
  CollectActive(_scene, lights);
  // Only the first active light found is used, so root and child order decides between several.
  if (!lights.empty()) frame.light = lights.front();
  CollectActive(_scene, frame.renderers);
  std::erase_if(frame.renderers, [](const MeshRenderer* renderer) { return !renderer->GetMesh(); });
  CollectActive(_scene, frame.particleSystems);
  frame.ui = _scene.TryLocate<ui::UiSystem>();
  return frame;
}

void RenderSystem::Render() {
  // Without a backend the scene is not even walked.
  if (_backend) _backend->Draw(Gather());
}

}  // namespace engine::render
