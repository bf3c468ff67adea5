/*
 * Start records where each child was laid out and pins its anchors to the bottom left; LateUpdate
 * then projects the anchor object to the screen and places the children around that point. The two
 * are matched by index, so the children must keep their order after Start.
 */
#include "game/Behaviours/Skins/StandCanvasFollowBehaviour.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Brindle::Behaviours::Skins {

void StandCanvasFollowBehaviour::Start() {
  for (engine::Transform* child : GetTransform().Children()) {
    auto* rect = child->GetGameObject().GetComponent<engine::ui::RectTransform>();
    // A child without a rect still adds an entry, which keeps later indexes aligned.
    _offsets.push_back(rect ? rect->GetAnchoredPosition() : engine::Vector2{0, 0});
    if (rect) rect->SetAnchors({0, 0}, {0, 0});
  }
  LateUpdate();
}

void StandCanvasFollowBehaviour::LateUpdate() {
  const auto* canvas = GetComponent<engine::ui::Canvas>();
  if (!viewCamera || !anchor || !canvas) return;
  const engine::Vector3 screen = viewCamera->WorldToScreenPoint(anchor->GetTransform().GetPosition());
  // Turns screen pixels into canvas units: x 540 at scale 1.5 becomes 360.
  const float scale = canvas->ScaleFactor(viewCamera->ScreenSize());
  const engine::Vector2 origin{screen.x / scale, screen.y / scale};
  const auto& children = GetTransform().Children();
  for (std::size_t index = 0; index < children.size() && index < _offsets.size(); ++index) {
    if (auto* rect = children[index]->GetGameObject().GetComponent<engine::ui::RectTransform>())
      rect->SetAnchoredPosition(origin + _offsets[index]);
  }
}

}  // namespace Brindle::Behaviours::Skins
