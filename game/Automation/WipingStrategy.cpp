#include "game/Automation/WipingStrategy.h"

#include <algorithm>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/Scene/WipingBuilder.h"

namespace Brindle::Automation {

namespace {

using engine::Vector2;
using engine::Vector3;

// Strokes stay this share of the glass inside its edges; the brush reaches the rest.
constexpr float EdgeInset = 0.03f;

}  // namespace

void WipingStrategy::Act(engine::Scene& scene, engine::input::Input& input) {
  engine::GameObject* root = scene.Find(Scene::WipingBuilder::ObjectName);
  engine::GameObject* grime = root ? root->FindChild("Counter Glass/Grime") : nullptr;
  auto* renderer = grime ? grime->GetComponent<engine::render::MeshRenderer>() : nullptr;
  auto* camera = root ? root->GetComponentInChildren<engine::render::Camera>() : nullptr;
  if (!root || !root->IsActiveInHierarchy() || !renderer || !renderer->GetMesh() || !camera) {
    if (input.GetPointer()) input.InjectRelease();
    return;
  }
  // The glass's rectangle on screen, from its corners.
  const engine::render::Bounds& bounds = renderer->GetMesh()->GetBounds();
  Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const float x : {bounds.min.x, bounds.max.x}) {
    for (const float z : {bounds.min.z, bounds.max.z}) {
      const Vector3 screen = camera->WorldToScreenPoint(grime->GetTransform().TransformPoint({x, 0, z}));
      low = glm::min(low, Vector2(screen));
      high = glm::max(high, Vector2(screen));
    }
  }
  const Vector2 screenSize{static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())};
  low = glm::clamp(low, Vector2(0), screenSize);
  high = glm::clamp(high, Vector2(0), screenSize);
  const Vector2 inset = (high - low) * EdgeInset;
  low += inset;
  high -= inset;

  // A zigzag: each row runs the other way from the one before, from the top of the glass down.
  const int row = (_step / FramesPerRow) % Rows;
  const float along = static_cast<float>(_step % FramesPerRow) / (FramesPerRow - 1);
  const float across = row % 2 == 0 ? along : 1 - along;
  const float down = static_cast<float>(row) / (Rows - 1);
  const Vector2 point{low.x + (high.x - low.x) * across, high.y - (high.y - low.y) * down};
  ++_step;
  if (!input.GetPointer()) {
    input.InjectPress(point);
    return;
  }
  input.InjectMove(point);
}

}  // namespace Brindle::Automation
