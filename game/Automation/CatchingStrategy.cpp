#include "game/Automation/CatchingStrategy.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/ui/UiObjects.h"
#include "game/Automation/ContinueOfferTaker.h"
#include "game/MiniGames/Catching/CatchingItemBehaviour.h"
#include "game/Scene/CatchingBuilder.h"

namespace Brindle::Automation {

namespace {

using MiniGames::Catching::CatchingItemBehaviour;

// The gravity the catching game falls under.
constexpr float Gravity = 98.1f;

// Where the good furthest on its way will come down: the lowest one falling, or else the one nearest
// the belt's end; nothing when no good is on its way.
std::optional<float> LandingX(engine::GameObject& set, float cartTop) {
  const CatchingItemBehaviour* next = nullptr;
  float nextHeight = std::numeric_limits<float>::infinity();
  float nextDepth = std::numeric_limits<float>::infinity();
  const float setZ = set.GetTransform().GetPosition().z;
  for (auto* item : set.GetComponentsInChildren<CatchingItemBehaviour>()) {
    if (item->IsCaught() || item->IsDropped()) continue;
    const engine::Vector3 at = item->GetTransform().GetPosition();
    // Off the belt, the lowest first; on it, the one nearest the end.
    const bool falling = at.z < setZ;
    const float height = falling ? at.y : std::numeric_limits<float>::max();
    if (height < nextHeight || (height == nextHeight && at.z < nextDepth)) {
      nextHeight = height;
      nextDepth = at.z;
      next = item;
    }
  }
  if (!next) return std::nullopt;
  const engine::Vector3 at = next->GetTransform().GetPosition();
  auto* body = const_cast<CatchingItemBehaviour*>(next)->Rigidbody();
  if (!body || at.z >= setZ) return at.x;
  // Straight down under gravity: the time to the cart's top, then the sideways drift over it.
  const engine::Vector3 velocity = body->GetVelocity();
  const float drop = std::max(at.y - cartTop, 0.0f);
  const float time = (velocity.y + std::sqrt(velocity.y * velocity.y + 2 * Gravity * drop)) / Gravity;
  return at.x + velocity.x * time;
}

}  // namespace

void CatchingStrategy::Act(engine::Scene& scene, engine::input::Input& input) {
  if (_releaseNext) {
    input.InjectRelease();
    _releaseNext = false;
    return;
  }
  engine::GameObject* set = scene.Find(Scene::CatchingBuilder::ObjectName);
  if (!set || !set->IsActiveInHierarchy()) return;
  if (engine::ui::FindButton(scene, "ContinueButton")) {
    if (_holding) {
      input.InjectRelease();
      _holding = false;
      return;
    }
    if (PressContinueWhenOffered(scene, input)) _releaseNext = true;
    return;
  }
  engine::GameObject* cameraObject = set->FindChild("Catching Camera");
  engine::GameObject* cart = set->FindChild("Cart");
  engine::GameObject* area = set->FindChild("Raycast Target");
  if (!cameraObject || !cart || !area) return;
  const float cartTop = cart->GetTransform().GetPosition().y + 1.6f;
  const std::optional<float> x = LandingX(*set, cartTop);
  if (!x) return;
  const engine::Vector3 aim{*x, cartTop, area->GetTransform().GetPosition().z};
  const engine::Vector3 screen =
      cameraObject->GetComponent<engine::render::Camera>()->WorldToScreenPoint(aim);
  if (_holding) {
    input.InjectMove({screen.x, screen.y});
  } else {
    input.InjectPress({screen.x, screen.y});
    _holding = true;
  }
}

}  // namespace Brindle::Automation
