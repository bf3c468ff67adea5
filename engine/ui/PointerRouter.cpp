/*
 * Carries one press from capture to click: Update takes the press first, then moves or marks the
 * captured element, and takes the release last. The steps share _captured, so a press and release
 * within one frame still click.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRaycast.h"

namespace engine::ui {

void PointerRouter::Update(const input::Input& input, const UiLayout& layout) {
  const Vector2 position = input.PointerPosition();
  if (input.GetPointerDown()) Press(position, layout);
  Selectable* captured = _captured.Get();
  if (auto* slider = dynamic_cast<Slider*>(captured); slider && slider->IsOperable() && input.GetPointer())
    slider->SetNormalizedValue(slider->NormalizedValueAt(position));
  if (captured) {
    const Graphic* hit = RaycastTopMost(layout.DrawOrder(), position);
    // The button shows as pressed only while the held pointer is over it, so sliding off unpresses
    // it and sliding back presses it again.
    SetButtonPressed(input.GetPointer() && hit && OwningSelectable(*hit) == captured);
  }
  if (input.GetPointerUp()) Release(position, layout);
}

void PointerRouter::Press(Vector2 position, const UiLayout& layout) {
  // Must come before the capture is replaced, since SetButtonPressed reaches only the current one.
  SetButtonPressed(false);
  _captured = OperableAt(layout.DrawOrder(), position);
  // A press sets the slider at once, as a tap on a track does.
  if (auto* slider = dynamic_cast<Slider*>(_captured.Get()))
    slider->SetNormalizedValue(slider->NormalizedValueAt(position));
}

void PointerRouter::Release(Vector2 position, const UiLayout& layout) {
  SetButtonPressed(false);
  Selectable* captured = _captured.Get();
  // Cleared before the click runs, so handlers already see no capture.
  _captured = nullptr;
  auto* button = dynamic_cast<Button*>(captured);
  if (button && OperableAt(layout.DrawOrder(), position) == button) button->OnClick().Invoke();
}

void PointerRouter::SetButtonPressed(bool pressed) {
  if (auto* button = dynamic_cast<Button*>(_captured.Get())) button->_pressed = pressed;
}

}  // namespace engine::ui
