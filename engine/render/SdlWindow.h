#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine::render {

// Where the GL context draws: a visible desktop window, or SDL's offscreen driver, which needs
// no display at all.
enum class WindowMode { Visible, Offscreen };

// An SDL2 window with a current OpenGL 3.3 core context. One at a time per process.
class SdlWindow {
 public:
  // Opens the window (resizable when visible) and makes its context current; vsync is asked for
  // in visible mode. Throws RenderError naming what failed.
  SdlWindow(WindowMode mode, int width, int height, const std::string& title);
  // Destroys the context and the window and shuts SDL's video down.
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // The size of the default framebuffer in pixels.
  int DrawableWidth() const;
  int DrawableHeight() const;
  // Whether presenting waits for the display's refresh.
  bool HasVsync() const { return _vsync; }
  // False for an offscreen window, whose frames nobody sees.
  bool IsShown() const { return _shown; }
  // Shows the frame drawn to the default framebuffer.
  void Swap();
  // Fills the desktop with the window, or returns it to its size; false when SDL refused.
  bool SetFullscreen(bool fullscreen);
  SDL_Window* Handle() const { return _window; }

 private:
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _vsync = false;
  bool _shown = false;
};

}  // namespace engine::render
