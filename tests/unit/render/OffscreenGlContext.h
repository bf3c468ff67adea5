#pragma once

#include <memory>
#include <string>

#include "engine/render/GlRenderer.h"
#include "engine/render/RenderError.h"
#include "engine/render/SdlWindow.h"

// One offscreen GL context and renderer for a test suite. Machines that give no OpenGL 3.3 context
// keep the reason, and the suite's tests skip with it (see SKIP_WITHOUT_GL).
class OffscreenGlContext {
 public:
  OffscreenGlContext(int width, int height, const char* title) {
    try {
      _window = std::make_unique<engine::render::SdlWindow>(engine::render::WindowMode::Offscreen, width,
                                                            height, title);
      _renderer = std::make_unique<engine::render::GlRenderer>(*_window);
    } catch (const engine::render::RenderError& e) {
      _unavailable = e.what();
    }
  }
  ~OffscreenGlContext() {
    _renderer.reset();  // GL objects go while their context still exists
    _window.reset();
  }
  OffscreenGlContext(const OffscreenGlContext&) = delete;
  OffscreenGlContext& operator=(const OffscreenGlContext&) = delete;

  // The renderer, or nullptr when there is no context here.
  engine::render::GlRenderer* Renderer() const { return _renderer.get(); }
  const std::string& WhyUnavailable() const { return _unavailable; }

 private:
  std::unique_ptr<engine::render::SdlWindow> _window;
  std::unique_ptr<engine::render::GlRenderer> _renderer;
  std::string _unavailable;
};

#define SKIP_WITHOUT_GL(context)                                             \
  if (!(context) || !(context)->Renderer())                                  \
  GTEST_SKIP() << "SDL's offscreen driver gave no OpenGL 3.3 context here: " \
               << ((context) ? (context)->WhyUnavailable() : std::string())
