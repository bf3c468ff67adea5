#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

// Which way a slider's value grows across its rectangle.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, shown by a fill rectangle stretched from the start to the
// value and a handle rectangle placed at it (both optional, both children laid out by anchors). While
// interactable, a press on it sets the value from the pointer and dragging follows the pointer along
// its rectangle. Value changes run the onValueChanged handlers.
class Slider : public Selectable {
 public:
  float GetMinValue() const { return _minValue; }
  // Sets the minimum; the value is clamped again (and notifies when that changes it).
  void SetMinValue(float minValue);
  float GetMaxValue() const { return _maxValue; }
  // Sets the maximum; the value is clamped again (and notifies when that changes it).
  void SetMaxValue(float maxValue);
  bool IsWholeNumbers() const { return _wholeNumbers; }
  // Restricts the value to whole numbers; the value is rounded again.
  void SetWholeNumbers(bool wholeNumbers);
  SliderDirection GetDirection() const { return _direction; }
  void SetDirection(SliderDirection direction);

  float GetValue() const { return _value; }
  // Clamps (and rounds, with whole numbers) the value; notifies the handlers when it changed.
  void SetValue(float value);
  // As SetValue, without notifying.
  void SetValueWithoutNotify(float value);
  // The value as a fraction of the range (0 when the range is empty).
  float GetNormalizedValue() const;
  // Sets the value from a fraction of the range.
  void SetNormalizedValue(float fraction);
  // Handlers run with the new value on each change.
  UiEvent<float>& OnValueChanged() { return _onValueChanged; }

  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);
  // The fraction of the range under a screen point, measured along the slider's own rectangle.
  float NormalizedValueAt(Vector2 screenPoint) const;

 private:
  float Constrained(float value) const;
  void Assign(float value, bool notify);
  void UpdateVisuals();

  float _minValue = 0;
  float _maxValue = 1;
  float _value = 0;
  bool _wholeNumbers = false;
  SliderDirection _direction = SliderDirection::LeftToRight;
  Ref<RectTransform> _fillRect;
  Ref<RectTransform> _handleRect;
  UiEvent<float> _onValueChanged;
};

}  // namespace engine::ui
