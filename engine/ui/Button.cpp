/*
 * Derives the button's look from its current flags on each call, so there is no stored visual
 * state to keep in step.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

ButtonVisualState Button::VisualState() const {
  // Checked first, so a button disabled while held shows as Disabled, not Pressed.
  if (!IsInteractable()) return ButtonVisualState::Disabled;
  return _pressed ? ButtonVisualState::Pressed : ButtonVisualState::Normal;
}

Color Button::Tint(ButtonVisualState state) const {
  switch (state) {
    case ButtonVisualState::Normal:
      return _normalTint;
    case ButtonVisualState::Pressed:
      return _pressedTint;
    case ButtonVisualState::Disabled:
      return _disabledTint;
  }
  // Reached only by a value outside the enumerators.
  return _normalTint;
}

void Button::SetTint(ButtonVisualState state, Color tint) {
  switch (state) {
    case ButtonVisualState::Normal:
      _normalTint = tint;
      break;
    case ButtonVisualState::Pressed:
      _pressedTint = tint;
      break;
    case ButtonVisualState::Disabled:
      _disabledTint = tint;
      break;
  }
}

Graphic* Button::TargetGraphic() const {
  // The graphic that was set wins while its ref still yields one; otherwise the object's own is
  // looked up on each call.
  if (Graphic* graphic = _targetGraphic.Get()) return graphic;
  return GetComponent<Graphic>();
}

}  // namespace engine::ui
