/*
 * Creates a fixed set of arrows once and reuses them: each frame moves every arrow down, wraps
 * those past the end and repaints them. Opacity depends on height alone, so no fade state is kept
 * per arrow.
 */
#include "game/MiniGames/Stacking/GuideLineBehaviour.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace Brindle::MiniGames::Stacking {

namespace {

// In spacings below the top: fading in over the first two, clear up to five, gone by twelve.
constexpr float FadeInEnd = 2;
constexpr float ClearEnd = 5;
constexpr float FadeOutEnd = 12;

}  // namespace

// The interval must not be zero. With an interval of 2, a height of -17 is 8.5 spacings down,
// which gives (12 - 8.5) / 7 = 0.5.
float GuideLineBehaviour::OpacityAt(float localY, float interval) {
  const float d = -localY / interval;
  if (d < FadeInEnd) return d / FadeInEnd;
  if (d < ClearEnd) return 1;
  if (d < FadeOutEnd) return (FadeOutEnd - d) / (FadeOutEnd - ClearEnd);
  return 0;
}

void GuideLineBehaviour::Start() {
  for (int i = 0; i < arrowQty; ++i) {
    engine::GameObject& arrow = GetScene().Instantiate(arrowImage, &GetTransform());
    arrow.GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    arrow.GetTransform().SetLocalPosition({0, -arrowInterval * static_cast<float>(i), 0});
    Paint(arrow);
    _arrowImages.emplace_back(&arrow);
  }
}

void GuideLineBehaviour::Update() {
  const float span = arrowInterval * static_cast<float>(arrowQty);
  const float step = arrowSpeed * GetTime().deltaTime();
  for (const auto& arrow : _arrowImages) {
    if (!arrow) continue;
    engine::Transform& transform = arrow->GetTransform();
    engine::Vector3 at = transform.GetLocalPosition() - engine::Vector3(0, step, 0);
    // Adding the whole span, rather than resetting to 0, keeps the spacing even: with a span of
    // 12, -12.25 becomes -0.25. With fewer than twelve arrows, they wrap before fading out fully.
    if (at.y < -span) at.y += span;
    transform.SetLocalPosition(at);
    Paint(*arrow);
  }
}

void GuideLineBehaviour::Paint(engine::GameObject& arrow) const {
  auto* renderer = arrow.GetComponentInChildren<engine::render::MeshRenderer>();
  if (!renderer) return;
  const float opacity = OpacityAt(arrow.GetTransform().GetLocalPosition().y, arrowInterval);
  if (auto material = renderer->GetMaterial()) material->SetColor({1, 1, 1, opacity});
}

}  // namespace Brindle::MiniGames::Stacking
