#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// An RGBA colour with channels in 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
