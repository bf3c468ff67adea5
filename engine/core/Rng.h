#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// A small portable pseudo-random generator (PCG32). Every draw is computed with integer
// arithmetic and fixed conversions, so a seed gives the same numbers on every machine and build.
class Rng {
 public:
  explicit Rng(std::uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }

  void Seed(std::uint64_t seed);
  std::uint32_t NextUInt32();
  // A non-negative integer in 0..2^31-1.
  std::int32_t NextInt();
  // Uniform in [0, 1).
  float NextFloat();
  // Uniform in [minInclusive, maxExclusive); returns min when the range is empty.
  std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
  // Uniform in [min, max].
  float Range(float min, float max);
  // A uniform point inside the unit circle.
  Vector2 InsideUnitCircle();
  // A uniformly distributed rotation.
  Quaternion Rotation();

 private:
  std::uint64_t _state = 0;
  std::uint64_t _increment = 0;
};

// The one random source of the run: seeded by --seed, else from the clock.
class Random {
 public:
  static Rng& Source();
  static void Seed(std::uint64_t seed) { Source().Seed(seed); }
  static float Value() { return Source().NextFloat(); }
  static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    return Source().Range(minInclusive, maxExclusive);
  }
  static float Range(float min, float max) { return Source().Range(min, max); }
};

}  // namespace engine
