/*
 * Steps a 64-bit state to produce 32-bit draws, and shapes those into integers, floats, points and
 * rotations. The other draws all go through NextUInt32, so changing how many a method takes shifts
 * every later result for the same seed.
 */
#include "engine/core/Rng.h"

#include <chrono>
#include <cmath>

namespace engine {

void Rng::Seed(std::uint64_t seed) {
  _state = 0;
  // The increment must be odd for the state to run through its full period.
  _increment = (seed << 1u) | 1u;
  NextUInt32();
  _state += seed;
  NextUInt32();
}

std::uint32_t Rng::NextUInt32() {
  const std::uint64_t old = _state;
  _state = old * 6364136223846793005ULL + _increment;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  // The mask turns a shift by 32, undefined for this type, into 0 when rotation is 0.
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

std::int32_t Rng::NextInt() {
  return static_cast<std::int32_t>(NextUInt32() >> 1u);
}

float Rng::NextFloat() {
  // 24 bits fit a float exactly, so the largest result is 16777215/16777216, still below 1.
  return static_cast<float>(NextUInt32() >> 8u) * (1.0f / 16777216.0f);
}

std::int32_t Rng::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
  // An empty range takes no draw, so the sequence does not advance.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, since the span can exceed the 32-bit signed range.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Multiply-shift keeps the draw portable and nearly unbiased for the small spans games use.
  const std::uint64_t scaled = (static_cast<std::uint64_t>(NextUInt32()) * span) >> 32u;
  // For Range(10, 16) the span is 6; a draw of 2^31 scales to 3 and gives 13.
  return static_cast<std::int32_t>(minInclusive + static_cast<std::int64_t>(scaled));
}

float Rng::Range(float min, float max) {
  // The largest draws round up to 2^32 as floats, so unit can reach 1 and max is possible.
  const float unit = static_cast<float>(NextUInt32()) * (1.0f / 4294967295.0f);
  return min + (max - min) * unit;
}

Vector2 Rng::InsideUnitCircle() {
  // Area grows with the square of the radius; without the root, points would crowd the centre.
  const float radius = std::sqrt(NextFloat());
  const float angle = NextFloat() * 6.28318530718f;
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

Quaternion Rng::Rotation() {
  // Shoemake's method: three uniforms give a uniform unit quaternion.
  const float u1 = NextFloat(), u2 = NextFloat() * 6.28318530718f, u3 = NextFloat() * 6.28318530718f;
  const float a = std::sqrt(1 - u1), b = std::sqrt(u1);
  return Quaternion(a * std::cos(u2), a * std::sin(u2), b * std::sin(u3), b * std::cos(u3));
}

Rng& Random::Source() {
  static Rng source(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return source;
}

}  // namespace engine
