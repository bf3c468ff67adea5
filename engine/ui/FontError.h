#pragma once

#include <stdexcept>

namespace engine::ui {

// A font that cannot be opened or a FreeType call that failed.
class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine::ui
