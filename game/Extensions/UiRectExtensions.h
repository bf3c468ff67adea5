#pragma once

#include <concepts>

#include "engine/core/Math.h"

// Edge helpers for a user-interface rectangle given by its offsets from its anchors: offsetMin is
// the lower-left corner, offsetMax the upper-right one. Right and top are measured inwards.
namespace Brindle::Extensions {

template <class Rect>
concept OffsetRect = requires(Rect rect, const Rect constRect, engine::Vector2 offset) {
  { constRect.GetOffsetMin() } -> std::convertible_to<engine::Vector2>;
  { constRect.GetOffsetMax() } -> std::convertible_to<engine::Vector2>;
  rect.SetOffsetMin(offset);
  rect.SetOffsetMax(offset);
};

// The lower-left x offset.
template <OffsetRect Rect>
float GetLeft(const Rect& rect) {
  return engine::Vector2(rect.GetOffsetMin()).x;
}

// Minus the upper-right x offset.
template <OffsetRect Rect>
float GetRight(const Rect& rect) {
  return -engine::Vector2(rect.GetOffsetMax()).x;
}

// Minus the upper-right y offset.
template <OffsetRect Rect>
float GetTop(const Rect& rect) {
  return -engine::Vector2(rect.GetOffsetMax()).y;
}

// The lower-left y offset.
template <OffsetRect Rect>
float GetBottom(const Rect& rect) {
  return engine::Vector2(rect.GetOffsetMin()).y;
}

// Moves the left edge to amount, keeping the bottom; returns the same rectangle.
template <OffsetRect Rect>
Rect& SetLeft(Rect& rect, float amount) {
  rect.SetOffsetMin(engine::Vector2(amount, engine::Vector2(rect.GetOffsetMin()).y));
  return rect;
}

// Moves the right edge amount inwards, keeping the top; returns the same rectangle.
template <OffsetRect Rect>
Rect& SetRight(Rect& rect, float amount) {
  rect.SetOffsetMax(engine::Vector2(-amount, engine::Vector2(rect.GetOffsetMax()).y));
  return rect;
}

// Moves the top edge amount inwards, keeping the right; returns the same rectangle.
template <OffsetRect Rect>
Rect& SetTop(Rect& rect, float amount) {
  rect.SetOffsetMax(engine::Vector2(engine::Vector2(rect.GetOffsetMax()).x, -amount));
  return rect;
}

// Moves the bottom edge to amount, keeping the left; returns the same rectangle.
template <OffsetRect Rect>
Rect& SetBottom(Rect& rect, float amount) {
  rect.SetOffsetMin(engine::Vector2(engine::Vector2(rect.GetOffsetMin()).x, amount));
  return rect;
}

}  // namespace Brindle::Extensions
