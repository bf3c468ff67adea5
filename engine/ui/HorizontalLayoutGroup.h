#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// Space kept free inside a rectangle's edges, in canvas units.
struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

// Places the active children (those with a RectTransform) of its object in a row, left to right in
// sibling order, inside its rectangle less the padding, spacing between them. The row and each child
// are placed by childAlignment. With controlChildWidth the children share the free width equally;
// with controlChildHeight each takes the free height; otherwise they keep their own sizes. The group
// sets the children's anchors (to the upper-left corner), anchored positions and sizes.
class HorizontalLayoutGroup : public Component {
 public:
  const Padding& GetPadding() const { return _padding; }
  void SetPadding(Padding padding) { _padding = padding; }
  float GetSpacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  Alignment GetChildAlignment() const { return _childAlignment; }
  void SetChildAlignment(Alignment alignment) { _childAlignment = alignment; }
  bool ControlsChildWidth() const { return _controlChildWidth; }
  void SetControlChildWidth(bool control) { _controlChildWidth = control; }
  bool ControlsChildHeight() const { return _controlChildHeight; }
  void SetControlChildHeight(bool control) { _controlChildHeight = control; }

  // Places the children inside the group's laid-out rectangle (given in its own space).
  void Arrange(const Rect& ownRect) const;

 private:
  Padding _padding;
  float _spacing = 0;
  Alignment _childAlignment = Alignment::UpperLeft;
  bool _controlChildWidth = false;
  bool _controlChildHeight = false;
};

}  // namespace engine::ui
