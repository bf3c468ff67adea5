#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// A UI element the pointer can operate (a button, a slider). Presses on any raycast graphic of its
// object or its descendants reach it, the nearest such element winning.
class Selectable : public Component {
 public:
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  // Interactable, enabled and on an active object: a press on it does something.
  bool IsOperable() const { return _interactable && IsActiveAndEnabled(); }

 private:
  bool _interactable = true;
};

}  // namespace engine::ui
