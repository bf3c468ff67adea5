/*
 * Moves the shopper along its forward axis each frame and poses the body child from a sine of the
 * accumulated walking time.
 */
#include "game/Behaviours/Customers/ShopperAnimator.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Brindle::Behaviours {

void ShopperAnimator::Update() {
  if (!controller) return;
  const float step = GetTime().deltaTime();
  engine::Transform& transform = GetTransform();
  transform.Translate(transform.Forward() * (controller->walkSpeed * step));
  _walked += step;
  if (!body) return;
  const float phase = 2 * std::numbers::pi_v<float> * controller->stepFrequency * _walked;
  engine::Transform& bodyTransform = body->GetTransform();
  // With a positive bobHeight the absolute sine keeps the body at or above its rest height.
  bodyTransform.SetLocalPosition({0, controller->bobHeight * std::abs(std::sin(phase)), 0});
  bodyTransform.SetLocalEulerAngles({0, 0, controller->swayDegrees * std::sin(phase)});
}

}  // namespace Brindle::Behaviours
