/*
 * Lays out active children in a row in two passes: the first settles every size, since aligning
 * the row needs its total width, and the second writes the positions.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void HorizontalLayoutGroup::Arrange(const Rect& ownRect) const {
  std::vector<RectTransform*> children;
  for (const Transform* child : GetTransform().Children()) {
    GameObject& object = child->GetGameObject();
    if (!object.IsActiveSelf()) continue;
    if (RectTransform* rect = object.GetComponent<RectTransform>()) children.push_back(rect);
  }
  if (children.empty()) return;

  const Rect parentSpace{{0, 0}, ownRect.Size()};
  const float freeWidth = ownRect.Width() - _padding.left - _padding.right;
  const float freeHeight = ownRect.Height() - _padding.top - _padding.bottom;
  const float count = static_cast<float>(children.size());
  // A free width of 300 with three children and a spacing of 15 gives (300 - 30) / 3 = 90 each.
  const float sharedWidth = (freeWidth - _spacing * (count - 1)) / count;

  std::vector<Vector2> sizes;
  float rowWidth = _spacing * (count - 1);
  for (const RectTransform* child : children) {
    const Vector2 ownSize = child->RectInParent(parentSpace).Size();
    sizes.emplace_back(_controlChildWidth ? sharedWidth : ownSize.x,
                       _controlChildHeight ? freeHeight : ownSize.y);
    rowWidth += sizes.back().x;
  }

  float x = _padding.left + (freeWidth - rowWidth) * HorizontalFraction(_childAlignment);
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    const Vector2 size = sizes[i];
    const float top = _padding.top + (freeHeight - size.y) * FractionFromTop(_childAlignment);
    const Vector2 pivot = child.GetPivot();
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    // Anchored to the upper-left corner with y up, so moving down is negative. A 90x40 child with
    // a centred pivot at x 10 and top 5 goes to (55, -25).
    child.SetAnchoredPosition({x + pivot.x * size.x, -(top + (1 - pivot.y) * size.y)});
    x += size.x + _spacing;
  }
}

}  // namespace engine::ui
