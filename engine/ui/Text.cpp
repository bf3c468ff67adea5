/*
 * Setters that keep the em size at 1 or more and the outline width at 0 or more.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine::ui {

void Text::SetFontSize(float size) {
  _fontSize = std::max(size, 1.0f);
}

void Text::SetOutlineWidth(float width) {
  _outlineWidth = std::max(width, 0.0f);
}

}  // namespace engine::ui
