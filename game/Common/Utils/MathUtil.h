#pragma once

#include <cmath>
#include <concepts>
#include <ranges>

namespace Brindle::Common::Utils {

// Small single-precision math helpers with exactly defined results.
class MathUtil {
 public:
  // The square root of the sum of the squares of the arguments.
  template <std::convertible_to<float>... Values>
  static float Hypot(Values... values) {
    return std::sqrt((0.0f + ... + (static_cast<float>(values) * static_cast<float>(values))));
  }

  // The square root of the sum of the squares of a sequence of numbers.
  template <std::ranges::input_range Range>
  static float Hypot(Range&& values) {
    float sumOfSquares = 0.0f;
    for (auto&& value : values) {
      const auto asFloat = static_cast<float>(value);
      sumOfSquares += asFloat * asFloat;
    }
    return std::sqrt(sumOfSquares);
  }

  // A triangle wave of period 2 pi: -1 at 0, 0 at pi/2, 1 at pi, 0 at 3pi/2. The remainder keeps
  // the sign of the input, so negative inputs fall below -1.
  static float TriangleWave(float radian);
};

}  // namespace Brindle::Common::Utils
