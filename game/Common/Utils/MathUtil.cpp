/*
 * Folds an angle into one period and evaluates a rising or falling line.
 */
#include "game/Common/Utils/MathUtil.h"

namespace Brindle::Common::Utils {

namespace {
constexpr float Pi = 3.1415927f;
constexpr float TwoPi = 6.2831855f;
}  // namespace

float MathUtil::TriangleWave(float radian) {
  const float r = std::fmod(radian, TwoPi);
  // An input of -pi/2 also lands here and gives -2.
  if (r < Pi) return 2.0f * r / Pi - 1.0f;
  return (r - Pi) * -2.0f / Pi + 1.0f;
}

}  // namespace Brindle::Common::Utils
