#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiLayout.h"

namespace engine::ui {

// Turns the primary pointer into UI events, once a frame: a press on an interactable button or
// slider captures the pointer; a slider follows it while held; a release over the same button, still
// interactable, clicks it. Input itself is left untouched, so game code still sees every press.
class PointerRouter {
 public:
  // Handles this frame's pointer state against the latest layout.
  void Update(const input::Input& input, const UiLayout& layout);
  // The element the current press began on, while it is held.
  Selectable* Captured() const { return _captured.Get(); }

 private:
  void Press(Vector2 position, const UiLayout& layout);
  void Release(Vector2 position, const UiLayout& layout);
  void SetButtonPressed(bool pressed);

  Ref<Selectable> _captured;
};

}  // namespace engine::ui
