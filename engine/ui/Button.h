#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

// How a button looks now.
enum class ButtonVisualState { Normal, Pressed, Disabled };

// A button: a press and a release on it while interactable is a click, which runs the onClick
// handlers. Its target graphic (by default the graphic on its own object) is tinted by its state;
// the tint multiplies the graphic's colour in the draw list and leaves the graphic's colour alone.
class Button : public Selectable {
 public:
  // The handlers run on each click.
  UiEvent<>& OnClick() { return _onClick; }
  // Normal, Pressed while a press that began on it is held over it, Disabled while not interactable.
  ButtonVisualState VisualState() const;
  // The tint for a state.
  Color Tint(ButtonVisualState state) const;
  void SetTint(ButtonVisualState state, Color tint);
  // The graphic tinted by the state: the one set, else the graphic on the button's object.
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }

 private:
  friend class PointerRouter;

  UiEvent<> _onClick;
  Ref<Graphic> _targetGraphic;
  Color _normalTint{1, 1, 1, 1};
  Color _pressedTint{0.78f, 0.78f, 0.78f, 1};
  Color _disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
  bool _pressed = false;
};

}  // namespace engine::ui
