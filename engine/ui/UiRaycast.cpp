/*
 * Finds what the pointer hits from the draw order of a layout pass. RaycastTopMost picks a
 * graphic, OwningSelectable climbs from it to its control, and OperableAt combines the two.
 */
#include "engine/ui/UiRaycast.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Graphic* RaycastTopMost(const std::vector<LaidOutGraphic>& drawOrder, Vector2 screenPoint) {
  // Later entries are drawn over earlier ones, so the search runs from the back.
  for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it) {
    Graphic* graphic = it->graphic.Get();
    // The tree may have changed since the pass: what is gone or hidden now catches nothing.
    if (!graphic || !graphic->IsActiveAndEnabled() || !graphic->IsRaycastTarget()) continue;
    if (!it->clip.Contains(screenPoint)) continue;
    const RectTransform* rect = graphic->GetRectTransform();
    if (rect && rect->ContainsScreenPoint(screenPoint)) return graphic;
  }
  return nullptr;
}

Selectable* OwningSelectable(const Graphic& graphic) {
  for (const Transform* t = &graphic.GetTransform(); t; t = t->GetParent()) {
    for (Selectable* selectable : t->GetGameObject().GetComponents<Selectable>()) {
      // A disabled Selectable is passed over, so an enabled one higher up can take the press.
      if (selectable->IsActiveAndEnabled()) return selectable;
    }
  }
  return nullptr;
}

Selectable* OperableAt(const std::vector<LaidOutGraphic>& drawOrder, Vector2 screenPoint) {
  const Graphic* hit = RaycastTopMost(drawOrder, screenPoint);
  if (!hit) return nullptr;
  Selectable* owner = OwningSelectable(*hit);
  return owner && owner->IsOperable() ? owner : nullptr;
}

}  // namespace engine::ui
