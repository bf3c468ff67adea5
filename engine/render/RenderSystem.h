#pragma once

#include "engine/render/FrameView.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSettings.h"

namespace engine {
class Scene;
}

namespace engine::render {

// The rendering of one scene: its lighting settings and screen size, and, once a frame in the
// Render phase, the gathering of what to draw for the backend. Without a backend (headless) it
// draws nothing but keeps the settings and the screen size for cameras. Make one per scene,
// after the scene and destroyed before it; it provides itself to the scene.
class RenderSystem {
 public:
  // Hooks into the scene's Render phase and provides itself; the backend, when given, must
  // outlive this system.
  explicit RenderSystem(Scene& scene, RenderBackend* backend = nullptr);
  // Unhooks and withdraws itself from the scene.
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // The system provided to the scene; throws std::logic_error when there is none.
  static RenderSystem& Of(Scene& scene);

  RenderSettings& Settings() { return _settings; }
  const RenderSettings& Settings() const { return _settings; }
  int ScreenWidth() const { return _width; }
  int ScreenHeight() const { return _height; }
  // Draws with this backend from now on (nullptr: draws nothing); it must outlive this system.
  void SetBackend(RenderBackend* backend) { _backend = backend; }
  // Sets the size in pixels of the screen drawn to; sizes below 1 become 1.
  void SetScreenSize(int width, int height);

  // Everything the current frame would draw.
  FrameView Gather() const;

 private:
  void Render();

  Scene& _scene;
  RenderBackend* _backend;
  RenderSettings _settings;
  int _width;
  int _height;
  int _hookId;
};

}  // namespace engine::render
