#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class RectTransform;

// Something drawn in a UI rectangle: a colour and whether it catches the pointer. Disabling the
// component hides it and takes it out of hit testing.
class Graphic : public Component {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  // True when presses on this graphic's rectangle reach the UI (and the button or slider it belongs to).
  bool IsRaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }
  // The rectangle on the same object, or nullptr.
  RectTransform* GetRectTransform() const;

 private:
  Color _color{1, 1, 1, 1};
  bool _raycastTarget = true;
};

}  // namespace engine::ui
