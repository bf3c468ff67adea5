#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// The rectangle of a UI object, placed in its parent's rectangle by anchors (fractions of the parent),
// a pivot (a fraction of its own size) and offsets in canvas units. offsetMin is the lower-left
// corner's offset from the lower-left anchor, offsetMax the upper-right corner's from the upper-right
// anchor; anchoredPosition (the pivot's offset from the anchors' reference point) and sizeDelta (the
// size beyond the anchors' span) describe the same two corners. The object's Transform adds its local
// position (x, y), z rotation and scale (x, y) about the pivot. The UiSystem computes the rectangles
// once a frame; until then they read as empty.
class RectTransform : public Component {
 public:
  Vector2 GetAnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 anchor) { _anchorMin = anchor; }
  Vector2 GetAnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 anchor) { _anchorMax = anchor; }
  // Sets both anchors to one point (a fixed-size rectangle) or a span (a stretched one).
  void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
  Vector2 GetPivot() const { return _pivot; }
  // Moves the pivot, keeping the anchored position and size (so the rectangle moves).
  void SetPivot(Vector2 pivot);
  Vector2 GetAnchoredPosition() const;
  // Moves the rectangle so that its pivot sits at this offset from the anchors' reference point.
  void SetAnchoredPosition(Vector2 position);
  Vector2 GetSizeDelta() const { return _offsetMax - _offsetMin; }
  // Resizes about the pivot.
  void SetSizeDelta(Vector2 size);
  // The lower-left corner's offset from the lower-left anchor.
  Vector2 GetOffsetMin() const { return _offsetMin; }
  // Moves the lower-left corner; the upper-right corner stays.
  void SetOffsetMin(Vector2 offset) { _offsetMin = offset; }
  // The upper-right corner's offset from the upper-right anchor.
  Vector2 GetOffsetMax() const { return _offsetMax; }
  // Moves the upper-right corner; the lower-left corner stays.
  void SetOffsetMax(Vector2 offset) { _offsetMax = offset; }
  // The rectangle within a parent rectangle, in the parent's units, before the Transform's part.
  Rect RectInParent(const Rect& parentRect) const;

  // The laid-out rectangle in its own space: canvas units, the pivot at the origin.
  Rect GetRect() const { return _rect; }
  // Maps the own space to the canvas (canvas units, origin at the canvas's lower-left corner).
  const Matrix3& LocalToCanvas() const { return _localToCanvas; }
  // Maps the own space to the screen (pixels, origin at the lower left).
  const Matrix3& LocalToScreen() const { return _localToScreen; }
  // The bounds of the laid-out rectangle on the canvas, in canvas units.
  Rect GetCanvasRect() const;
  // The bounds of the laid-out rectangle on the screen, in pixels.
  Rect GetScreenRect() const;
  // Screen pixels per canvas unit of the canvas this rectangle was laid out in.
  float CanvasScale() const { return _canvasScale; }
  // A screen point in the own space, or nothing when the rectangle is collapsed (zero scale).
  std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screenPoint) const;
  // True when the screen point falls inside the laid-out rectangle (rotation and scale included).
  bool ContainsScreenPoint(Vector2 screenPoint) const;
  // The layout pass that last placed this rectangle (0: never).
  int LayoutStamp() const { return _layoutStamp; }

 private:
  friend class UiLayout;

  void ApplyLayout(const Rect& rect, const Matrix3& localToCanvas, const Matrix3& canvasToScreen,
                   float canvasScale, int stamp);

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  // The corners are the state, so that setting one edge never disturbs another by rounding.
  Vector2 _offsetMin{-50, -50};
  Vector2 _offsetMax{50, 50};
  Rect _rect;
  Matrix3 _localToCanvas{1.0f};
  Matrix3 _localToScreen{1.0f};
  float _canvasScale = 1;
  int _layoutStamp = 0;
};

}  // namespace engine::ui
