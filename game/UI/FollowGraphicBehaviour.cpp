/*
 * Copies the source's enabled state and scales this graphic's alpha by the source's on each late
 * update.
 */
#include "game/UI/FollowGraphicBehaviour.h"

namespace Brindle::UI {

void FollowGraphicBehaviour::Awake() {
  if (auto* graphic = GetComponent<engine::ui::Graphic>()) _ownAlpha = graphic->GetColor().a;
}

void FollowGraphicBehaviour::LateUpdate() {
  auto* graphic = GetComponent<engine::ui::Graphic>();
  if (!graphic || !source) return;
  graphic->SetEnabled(source->IsEnabled());
  engine::Color color = graphic->GetColor();
  // Starts from the alpha saved in Awake, as scaling the current one would compound each frame:
  // 0.5 times 0.5 stays 0.25.
  color.a = _ownAlpha * source->GetColor().a;
  graphic->SetColor(color);
}

}  // namespace Brindle::UI
