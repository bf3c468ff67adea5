#include "engine/render/SdlWindow.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#include <link.h>
#endif

#include <cstdlib>
#include <future>
#include <string_view>

#include <SDL.h>

#include "engine/render/RenderError.h"

namespace engine::render {

namespace {

#ifdef __EMSCRIPTEN__
// WebGL2 is OpenGL ES 3.0.
constexpr int GlMajorVersion = 3;
constexpr int GlMinorVersion = 0;
constexpr int GlProfile = SDL_GL_CONTEXT_PROFILE_ES;
constexpr const char* GlName = "WebGL2 (OpenGL ES 3.0)";
#else
constexpr int GlMajorVersion = 3;
constexpr int GlMinorVersion = 3;
constexpr int GlProfile = SDL_GL_CONTEXT_PROFILE_CORE;
constexpr const char* GlName = "OpenGL 3.3 core";
#endif
constexpr const char* NoDisplayMessage =
    "no display to open a window on (set DISPLAY, or run with --offscreen or --headless)";

// Mesa unmaps its DRI driver (and SDL its GL libraries) when the video subsystem shuts down, while driver
// globals still point at heap blocks; unmapped, those read as leaks to LeakSanitizer with no symbols to
// suppress them by. Keeping the loaded drivers mapped for the life of the process (as they would
// be for the game's one window anyway) leaves the blocks reachable and makes the next context
// start without reloading the driver.
void KeepGlDriversLoaded() {
#ifndef __EMSCRIPTEN__
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
        // The DRI driver and the GL/EGL libraries SDL loads at run time, with what they pull in.
        constexpr std::string_view Pinned[] = {"_dri.so", "/dri/",  "mesa",   "gallium", "glapi",  "libEGL",
                                               "libGLX",  "libGL.", "libgbm", "libdrm",  "libLLVM"};
        for (std::string_view part : Pinned) {
          if (name.find(part) != std::string_view::npos) {
            dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            break;
          }
        }
        return 0;
      },
      nullptr);
#endif
}

#ifdef __EMSCRIPTEN__
// The page's canvas is the one place to draw: an offscreen run draws there, at its fixed size and on
// the fixed frame time, and is seen.
constexpr bool HasOffscreenDriver = false;
#else
constexpr bool HasOffscreenDriver = true;
#endif

// A page always has somewhere to draw; a desktop needs a display server.
bool HasDisplay() {
#ifdef __EMSCRIPTEN__
  return true;
#else
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
#endif
}

}  // namespace

void SdlWindow::StartVideo(WindowMode mode) {
  // Without a display SDL would probe every backend (and the Wayland library prints its own
  // complaint) before falling back to a driver that shows nothing; say so plainly instead.
  if (mode == WindowMode::Visible && !HasDisplay()) {
    throw RenderError(NoDisplayMessage);
  }
  // The offscreen driver must be chosen before video starts; it overrides any SDL_VIDEODRIVER.
  const bool offscreenDriver = mode == WindowMode::Offscreen && HasOffscreenDriver;
  if (offscreenDriver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // The choice holds for this start only; a later window picks its own driver.
  if (offscreenDriver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) {
    throw RenderError(std::string(mode == WindowMode::Offscreen
                                      ? "cannot start SDL's offscreen video driver: "
                                      : "no display to open a window on: ") +
                      SDL_GetError());
  }
  // With no display SDL quietly falls back to a driver that shows nothing; a window asked for
  // must be seen, so that is an error, not a silent run.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (mode == WindowMode::Visible && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw RenderError(NoDisplayMessage);
  }
}

SdlWindow::SdlWindow(WindowMode mode, int width, int height, const std::string& title) {
  StartVideo(mode);
  try {
    Open(mode, width, height, title);
  } catch (...) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw;
  }
}

void SdlWindow::Open(WindowMode mode, int width, int height, const std::string& title) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, GlMajorVersion);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, GlMinorVersion);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, GlProfile);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (mode == WindowMode::Visible) flags |= SDL_WINDOW_RESIZABLE;
  if (mode == WindowMode::Offscreen && HasOffscreenDriver) flags |= SDL_WINDOW_HIDDEN;
  _window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!_window) {
    throw RenderError("cannot open a " + std::to_string(width) + "x" + std::to_string(height) +
                      " window: " + SDL_GetError());
  }
  _context = SDL_GL_CreateContext(_window);
  if (!_context) {
    const std::string error = SDL_GetError();
    SDL_DestroyWindow(_window);
    _window = nullptr;
    throw RenderError(std::string("cannot create an ") + GlName + " context: " + error);
  }
  KeepGlDriversLoaded();
  _shown = mode == WindowMode::Visible;
#ifdef __EMSCRIPTEN__
  // The page draws a frame per display refresh, whatever the swap interval.
  _vsync = true;
#else
  if (_shown) _vsync = SDL_GL_SetSwapInterval(1) == 0;
#endif
}

std::future<std::unique_ptr<SdlWindow>> SdlWindow::OpenOffscreenInBackground(int width, int height,
                                                                             std::string title) {
  StartVideo(WindowMode::Offscreen);
#ifdef __EMSCRIPTEN__
  // The page has no threads to spare: the window opens when it is taken.
  std::future<std::unique_ptr<SdlWindow>> opening = std::async(std::launch::deferred, [=] {
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->Open(WindowMode::Offscreen, width, height, title);
    return window;
  });
#else
  std::future<std::unique_ptr<SdlWindow>> opening =
      std::async(std::launch::async, [=, title = std::move(title)] {
        // SDL keeps per-thread state (the current context, the last error) that it frees only for
        // threads of its own; this one frees it as it ends, the error already in the exception.
        struct ThreadStateRelease {
          ~ThreadStateRelease() { SDL_TLSCleanup(); }
        } release;
        std::unique_ptr<SdlWindow> window(new SdlWindow());
        window->Open(WindowMode::Offscreen, width, height, title);
        // A context is current on one thread at a time: let the thread that draws take it.
        SDL_GL_MakeCurrent(window->_window, nullptr);
        return window;
      });
#endif
  // The caller waits on this one: it shuts the video down again when the window failed.
  return std::async(std::launch::deferred, [opening = std::move(opening)]() mutable {
    try {
      return opening.get();
    } catch (...) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw;
    }
  });
}

void SdlWindow::MakeCurrent() {
  if (SDL_GL_MakeCurrent(_window, _context) != 0) {
    throw RenderError(std::string("cannot make the OpenGL context current: ") + SDL_GetError());
  }
}

SdlWindow::~SdlWindow() {
  // A window that never opened leaves SDL's video to whoever started it.
  if (!_window) return;
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::DrawableWidth() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(_window, &width, &height);
  return width;
}

int SdlWindow::DrawableHeight() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(_window, &width, &height);
  return height;
}

void SdlWindow::Swap() {
  SDL_GL_SwapWindow(_window);
}

bool SdlWindow::SetFullscreen(bool fullscreen) {
  return SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

}  // namespace engine::render
