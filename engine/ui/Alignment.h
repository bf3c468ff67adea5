#pragma once

namespace engine::ui {

// Where content sits in its box: nine positions, rows from the top.
enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// 0 for left, 0.5 for centre, 1 for right.
inline float HorizontalFraction(Alignment alignment) {
  return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}

// 0 for upper, 0.5 for middle, 1 for lower: the share of free space above the content.
inline float FractionFromTop(Alignment alignment) {
  return static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f;
}

}  // namespace engine::ui
