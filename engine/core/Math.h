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

  // Two colours closer than this (distance between their RGBA vectors) are equal: float rounding from
  // colour conversions and tweens stays far inside it, and distinct authored colours far outside.
  static constexpr float EqualityTolerance = 1e-5f;

  // Approximate equality within EqualityTolerance, as game code compares colours.
  friend bool operator==(const Color& x, const Color& y) {
    const float dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b, da = x.a - y.a;
    return dr * dr + dg * dg + db * db + da * da < EqualityTolerance * EqualityTolerance;
  }
  // Bit-for-bit equality of every channel, for code that must tell rounding apart.
  bool EqualsExactly(const Color& other) const {
    return r == other.r && g == other.g && b == other.b && a == other.a;
  }
};

}  // namespace engine
