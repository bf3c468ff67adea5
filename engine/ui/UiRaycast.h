#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiLayout.h"

namespace engine::ui {

// The top-most graphic under a screen point that catches the pointer: the last one drawn among the
// enabled raycast targets whose rectangle (and clip) holds the point; nullptr when none does.
Graphic* RaycastTopMost(const std::vector<LaidOutGraphic>& drawOrder, Vector2 screenPoint);
// The button or slider a graphic belongs to: the first enabled Selectable on its object or its
// ancestors, nearest first; nullptr when there is none.
Selectable* OwningSelectable(const Graphic& graphic);
// The element a press at the point would operate: the owner of the top-most graphic when it is
// interactable and live, else nullptr (a graphic on top blocks what lies beneath it).
Selectable* OperableAt(const std::vector<LaidOutGraphic>& drawOrder, Vector2 screenPoint);

}  // namespace engine::ui
