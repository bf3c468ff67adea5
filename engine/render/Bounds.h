#pragma once

#include "engine/core/Math.h"

namespace engine::render {

// An axis-aligned box given by its corners.
struct Bounds {
  Vector3 min{0, 0, 0};
  Vector3 max{0, 0, 0};

  Vector3 Center() const { return (min + max) * 0.5f; }
  Vector3 Size() const { return max - min; }
};

}  // namespace engine::render
