/*
 * Looks a graphic's rectangle up afresh on each call, caching no pointer.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::GetRectTransform() const {
  return GetComponent<RectTransform>();
}

}  // namespace engine::ui
