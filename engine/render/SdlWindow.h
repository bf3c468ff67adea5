#pragma once

#include <future>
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
  // Starts SDL's video here and opens an offscreen window on another thread, so that loading the
  // GL driver (most of the cost of a window) overlaps what the caller does meanwhile. The caller
  // makes no other SDL call that starts or stops a subsystem until the result is ready; the window
  // comes with no context current (see MakeCurrent). The future holds the RenderError of a failure,
  // SDL's video already shut down again.
  static std::future<std::unique_ptr<SdlWindow>> OpenOffscreenInBackground(int width, int height,
                                                                           std::string title);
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
  // Makes the context current on the calling thread; throws RenderError when SDL refuses.
  void MakeCurrent();

 private:
  SdlWindow() = default;
  // Starts SDL's video, or throws RenderError with it stopped again.
  static void StartVideo(WindowMode mode);
  // Opens the window and its context in the video the caller started, which the window then owns;
  // throws RenderError with nothing left open (and the video still running).
  void Open(WindowMode mode, int width, int height, const std::string& title);

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _vsync = false;
  bool _shown = false;
};

}  // namespace engine::render
