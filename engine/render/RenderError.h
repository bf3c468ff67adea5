#pragma once

#include <stdexcept>
#include <string>

namespace engine::render {

// The display or the GL device cannot be used (no display, no GL 3.3 context, a shader that
// does not compile, a file that cannot be written).
class RenderError : public std::runtime_error {
 public:
  explicit RenderError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine::render
