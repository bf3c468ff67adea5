/*
 * Converts between the two descriptions of a rectangle, corner offsets and pivot position with
 * size, and answers queries about its laid-out place. The setters change only the anchors, pivot
 * and offsets. GetCanvasRect, GetScreenRect and the point tests read what ApplyLayout last stored,
 * so a change shows there only after the next layout.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine::ui {

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
  _anchorMin = anchorMin;
  _anchorMax = anchorMax;
}

void RectTransform::SetPivot(Vector2 pivot) {
  // Both are read before the pivot changes, because the position is derived from it. With offsets
  // -50..50, a pivot moved from 0.5 to 0 keeps position 0 and size 100, giving offsets 0..100.
  const Vector2 position = GetAnchoredPosition();
  const Vector2 size = GetSizeDelta();
  _pivot = pivot;
  _offsetMin = position - size * _pivot;
  _offsetMax = position + size * (Vector2(1, 1) - _pivot);
}

Vector2 RectTransform::GetAnchoredPosition() const {
  return _offsetMin + GetSizeDelta() * _pivot;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  const Vector2 move = position - GetAnchoredPosition();
  _offsetMin += move;
  _offsetMax += move;
}

void RectTransform::SetSizeDelta(Vector2 size) {
  const Vector2 position = GetAnchoredPosition();
  _offsetMin = position - size * _pivot;
  _offsetMax = position + size * (Vector2(1, 1) - _pivot);
}

Rect RectTransform::RectInParent(const Rect& parentRect) const {
  const Vector2 parentSize = parentRect.Size();
  // In a parent spanning 0..200, anchors at 0.5 with offsets -50..50 give 50..150.
  return {parentRect.min + _anchorMin * parentSize + _offsetMin,
          parentRect.min + _anchorMax * parentSize + _offsetMax};
}

Rect RectTransform::GetCanvasRect() const {
  return TransformBounds(_localToCanvas, _rect);
}

Rect RectTransform::GetScreenRect() const {
  return TransformBounds(_localToScreen, _rect);
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint) const {
  const float determinant = glm::determinant(_localToScreen);
  // A collapsed matrix has no inverse, so it is caught before glm::inverse divides by the
  // determinant.
  if (std::abs(determinant) < 1e-12f) return std::nullopt;
  return TransformPoint(glm::inverse(_localToScreen), screenPoint);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
  const std::optional<Vector2> local = ScreenPointToLocalPoint(screenPoint);
  return local && _rect.HasArea() && _rect.Contains(*local);
}

void RectTransform::ApplyLayout(const Rect& rect, const Matrix3& localToCanvas, const Matrix3& canvasToScreen,
                                float canvasScale, int stamp) {
  _rect = rect;
  _localToCanvas = localToCanvas;
  // The rightmost matrix applies first: own space to canvas, then canvas to screen.
  _localToScreen = canvasToScreen * localToCanvas;
  _canvasScale = canvasScale;
  _layoutStamp = stamp;
}

}  // namespace engine::ui
