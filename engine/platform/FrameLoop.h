#pragma once

#include <exception>
#include <functional>
#include <optional>

namespace engine::platform {

// Runs frame() until it returns false or throws, then finished() with what was thrown (or nothing),
// which gives the run's exit code. On the desktop the loop blocks and returns that code. In the
// browser the page draws the frames (a loop that blocks freezes the tab): this returns nothing at
// once, the two functions and what they hold live on until the run ends, and the page is handed the
// exit code (Module.onRunEnd).
std::optional<int> RunFrameLoop(std::function<bool()> frame, std::function<int(std::exception_ptr)> finished);

}  // namespace engine::platform
