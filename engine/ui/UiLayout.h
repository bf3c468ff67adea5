#pragma once

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {
class Scene;
}

namespace engine::ui {

class Canvas;
class RectTransform;

// A graphic in draw order with the screen rectangle it is clipped to.
struct LaidOutGraphic {
  Ref<Graphic> graphic;
  Rect clip;
};

// One layout pass over the scene: places every rectangle under an active canvas, runs layout groups,
// and records the enabled graphics in draw order (canvases by sort order, then each tree parent first,
// children in sibling order) and the live buttons. Objects without a RectTransform, and everything
// under them, are not part of the UI.
class UiLayout {
 public:
  // Lays the scene's canvases out for a screen of this size (pixels).
  void Run(Scene& scene, Vector2 screenSize);

  const std::vector<LaidOutGraphic>& DrawOrder() const { return _drawOrder; }
  const std::vector<Ref<Button>>& Buttons() const { return _buttons; }
  // Counts passes from 1; a RectTransform with another stamp was not placed by the latest pass.
  int Stamp() const { return _stamp; }
  Vector2 ScreenSize() const { return _screenSize; }

 private:
  // What a component is to the layout; it depends only on its class.
  struct Roles {
    bool rectTransform;
    bool graphic;
    bool button;
    bool layoutGroup;
    bool mask;
  };
  struct CanvasSpace {
    Matrix3 canvasToScreen;
    float scale;
    Rect clip;
  };

  void LayOutCanvas(Canvas& canvas);
  void LayOutChild(GameObject& object, const Rect& parentRect, const Matrix3& parentToCanvas,
                   const CanvasSpace& space);
  void Place(GameObject& object, RectTransform* rectTransform, const Rect& rect, const Matrix3& localToCanvas,
             CanvasSpace space);
  const Roles& RolesOf(const Component& component);
  RectTransform* RectTransformOf(const GameObject& object);

  std::vector<LaidOutGraphic> _drawOrder;
  std::vector<Ref<Button>> _buttons;
  // Every frame lays out every UI object; a cast per component and role would cost more than the rest.
  std::unordered_map<const std::type_info*, Roles> _roles;
  Vector2 _screenSize{0, 0};
  int _stamp = 0;
};

}  // namespace engine::ui
