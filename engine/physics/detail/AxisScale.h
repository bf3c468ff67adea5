#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/physics/ShapeAxis.h"

namespace engine::physics::detail {

// A lossy scale split into the factor along a shape's axis and the larger factor across it.
struct AxisScale {
  AxisScale(const Vector3& scale, ShapeAxis axis) {
    const Vector3 magnitude = glm::abs(scale);
    const int along = static_cast<int>(axis);
    Along = magnitude[along];
    Across = std::max(magnitude[(along + 1) % 3], magnitude[(along + 2) % 3]);
  }

  float Along;
  float Across;
};

}  // namespace engine::physics::detail
