/*
 * Keeps a value within its range and shows it by moving the anchors of the fill and handle. Each
 * change of value, range or rounding goes through Assign, which constrains, stores, redraws and
 * then notifies. Pointer input takes the reverse path: NormalizedValueAt turns a screen point into
 * a fraction, and SetNormalizedValue turns that into a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine::ui {

namespace {

bool IsReversed(SliderDirection direction) {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

// The index into a Vector2: 0 for x, 1 for y.
int Axis(SliderDirection direction) {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

}  // namespace

void Slider::SetMinValue(float minValue) {
  _minValue = minValue;
  // Reassigning the current value applies the new limit: raising the minimum from 0 to 0.5 lifts a
  // value of 0.2 to 0.5.
  Assign(_value, true);
}

void Slider::SetMaxValue(float maxValue) {
  _maxValue = maxValue;
  Assign(_value, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
  _wholeNumbers = wholeNumbers;
  Assign(_value, true);
}

void Slider::SetDirection(SliderDirection direction) {
  _direction = direction;
  UpdateVisuals();
}

void Slider::SetValue(float value) {
  Assign(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
  Assign(value, false);
}

float Slider::GetNormalizedValue() const {
  const float range = _maxValue - _minValue;
  // Avoids dividing by an empty or inverted range.
  if (range <= 0) return 0;
  return std::clamp((_value - _minValue) / range, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
  SetValue(_minValue + (_maxValue - _minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* fill) {
  _fillRect = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  _handleRect = handle;
  UpdateVisuals();
}

float Slider::NormalizedValueAt(Vector2 screenPoint) const {
  const RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) return GetNormalizedValue();
  const std::optional<Vector2> local = rect->ScreenPointToLocalPoint(screenPoint);
  const Rect bounds = rect->GetRect();
  const int axis = Axis(_direction);
  const float length = bounds.max[axis] - bounds.min[axis];
  // With no usable length the current fraction is returned, so the pointer leaves the slider where
  // it is.
  if (!local || length <= 0) return GetNormalizedValue();
  // On a rectangle spanning -100..100, a local 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
  const float fraction = std::clamp(((*local)[axis] - bounds.min[axis]) / length, 0.0f, 1.0f);
  return IsReversed(_direction) ? 1 - fraction : fraction;
}

float Slider::Constrained(float value) const {
  // An inverted range (max below min) holds the value at the minimum.
  float constrained = std::clamp(value, _minValue, std::max(_minValue, _maxValue));
  if (_wholeNumbers) constrained = std::round(constrained);
  return constrained;
}

void Slider::Assign(float value, bool notify) {
  const float constrained = Constrained(value);
  const bool changed = constrained != _value;
  _value = constrained;
  // Runs even when the value is unchanged, since a new minimum or maximum alone shifts the
  // fraction.
  UpdateVisuals();
  // Comes last, so handlers see the new value and the updated anchors.
  if (changed && notify) _onValueChanged.Invoke(_value);
}

void Slider::UpdateVisuals() {
  const float fraction = GetNormalizedValue();
  const int axis = Axis(_direction);
  const bool reversed = IsReversed(_direction);
  if (RectTransform* fill = _fillRect.Get()) {
    // The anchors are read back so that only the slider's axis changes and the other keeps its
    // setting.
    Vector2 anchorMin = fill->GetAnchorMin();
    Vector2 anchorMax = fill->GetAnchorMax();
    // At a fraction of 0.25 the fill spans 0..0.25, or 0.75..1 when reversed.
    anchorMin[axis] = reversed ? 1 - fraction : 0;
    anchorMax[axis] = reversed ? 1 : fraction;
    fill->SetAnchors(anchorMin, anchorMax);
  }
  if (RectTransform* handle = _handleRect.Get()) {
    Vector2 anchorMin = handle->GetAnchorMin();
    Vector2 anchorMax = handle->GetAnchorMax();
    // Both anchors meet at one point, so the handle keeps its size along the axis while it moves.
    anchorMin[axis] = anchorMax[axis] = reversed ? 1 - fraction : fraction;
    handle->SetAnchors(anchorMin, anchorMax);
  }
}

}  // namespace engine::ui
