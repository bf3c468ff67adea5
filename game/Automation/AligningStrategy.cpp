/*
 * Taps crooked goods one at a time, each tap spread over two Act calls: one injects the press and
 * sets a flag, the next injects the release and does nothing else. Between taps the continue
 * button comes first, then the first slot whose good is active, crooked and not yet tapped. A call
 * that finds no such good leaves the pointer alone.
 */
#include "game/Automation/AligningStrategy.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "game/Scene/AligningBuilder.h"

namespace Brindle::Automation {

namespace {

using MiniGames::Aligning::AligningItemBehaviour;

// Compares the good's local pose with its own offsets; exceeding either limit, distance or angle,
// is enough.
bool LooksCrooked(const AligningItemBehaviour& good) {
  const engine::Transform& transform = good.GetTransform();
  if (glm::length(transform.GetLocalPosition() - good.positionOffset) > AligningStrategy::StraightDistance)
    return true;
  const engine::Quaternion straight = engine::Quaternion(glm::radians(good.rotationOffset));
  // The dot product is the cosine of half the angle, hence the doubling below. abs treats q and -q
  // as the same rotation, and min keeps rounding above 1 from turning acos into NaN.
  const float cosine = std::min(1.0f, std::abs(glm::dot(transform.GetLocalRotation(), straight)));
  return glm::degrees(2 * std::acos(cosine)) > AligningStrategy::StraightDegrees;
}

}  // namespace

void AligningStrategy::Act(engine::Scene& scene, engine::input::Input& input) {
  if (_releaseNext) {
    input.InjectRelease();
    _releaseNext = false;
    return;
  }
  engine::GameObject* set = scene.Find(Scene::AligningBuilder::ObjectName);
  if (!set || !set->IsActiveInHierarchy()) return;
  if (engine::ui::Button* button = engine::ui::FindButton(scene, "ContinueButton")) {
    input.InjectPress(button->GetComponent<engine::ui::RectTransform>()->GetScreenRect().Center());
    _releaseNext = true;
    return;
  }
  auto* camera = set->GetComponentInChildren<engine::render::Camera>();
  engine::GameObject* slots = set->FindChild(Scene::AligningBuilder::SlotsName);
  if (!camera || !slots) return;
  // Drops references that have gone empty, so the list doesn't grow with goods that no longer
  // exist.
  std::erase_if(_tapped, [](const engine::Ref<AligningItemBehaviour>& good) { return !good; });
  for (engine::Transform* slot : slots->GetTransform().Children()) {
    auto* good = slot->GetGameObject().GetComponentInChildren<AligningItemBehaviour>();
    if (!good || !good->IsActiveAndEnabled() || !LooksCrooked(*good)) continue;
    if (std::any_of(_tapped.begin(), _tapped.end(),
                    [good](const auto& tapped) { return tapped.Get() == good; }))
      continue;
    const auto* sphere = slot->GetGameObject().GetComponent<engine::physics::SphereCollider>();
    // The collider's centre is in the slot's local space, so it is transformed to world space
    // before projection; a slot without a sphere is tapped at its origin.
    const engine::Vector3 target = sphere ? slot->TransformPoint(sphere->GetCenter()) : slot->GetPosition();
    const engine::Vector3 screen = camera->WorldToScreenPoint(target);
    input.InjectPress({screen.x, screen.y});
    _releaseNext = true;
    _tapped.emplace_back(good);
    return;
  }
}

}  // namespace Brindle::Automation
