#include "engine/platform/FrameLoop.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::platform {

namespace {

int Finish(const std::function<int(std::exception_ptr)>& finished, std::exception_ptr failure) {
  try {
    return finished(std::move(failure));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brindle-mart: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "brindle-mart: the run ended with an unknown error\n");
  }
  return 1;
}

#ifdef __EMSCRIPTEN__

struct BrowserLoop {
  std::function<bool()> frame;
  std::function<int(std::exception_ptr)> finished;
};

void RunBrowserFrame(void* argument) {
  auto* loop = static_cast<BrowserLoop*>(argument);
  std::exception_ptr failure;
  try {
    if (loop->frame()) return;
  } catch (...) {
    failure = std::current_exception();
  }
  emscripten_cancel_main_loop();
  int exitCode = Finish(loop->finished, std::move(failure));
  // The run's objects go (the store closes) before the page is told, so its last sync has everything.
  delete loop;
  const std::string tellThePage = "if (Module.onRunEnd) Module.onRunEnd(" + std::to_string(exitCode) + ");";
  emscripten_run_script(tellThePage.c_str());
}

#endif

}  // namespace

std::optional<int> RunFrameLoop(std::function<bool()> frame,
                                std::function<int(std::exception_ptr)> finished) {
#ifdef __EMSCRIPTEN__
  auto loop = std::make_unique<BrowserLoop>(BrowserLoop{std::move(frame), std::move(finished)});
  // Frames at the display's rate; main returns and the loop owns the run from here.
  emscripten_set_main_loop_arg(RunBrowserFrame, loop.release(), 0, false);
  return std::nullopt;
#else
  std::exception_ptr failure;
  try {
    while (frame()) {
    }
  } catch (...) {
    failure = std::current_exception();
  }
  return Finish(finished, std::move(failure));
#endif
}

}  // namespace engine::platform
