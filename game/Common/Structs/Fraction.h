#pragma once

#include <cstdint>

namespace Brindle::Common::Structs {

// A progress pair such as "stage 2 of the day's 3". Unpacks as auto [numerator, denominator].
struct Fraction {
  std::int32_t Numerator = 0;
  std::int32_t Denominator = 0;

  // True when the progress is complete; 0 of 0 counts as complete.
  bool Is1() const { return Numerator == Denominator; }

  // Equal when both fields are equal (so 1 of 2 differs from 2 of 4).
  friend bool operator==(const Fraction&, const Fraction&) = default;
};

}  // namespace Brindle::Common::Structs
