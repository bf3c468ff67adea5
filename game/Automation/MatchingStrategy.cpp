#include "game/Automation/MatchingStrategy.h"

#include <optional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/Scene/MatchingBuilder.h"

namespace Brindle::Automation {

namespace {

using MiniGames::Matching::MatchingItemBehaviour;

// The good sitting in a slot, or nullptr.
MatchingItemBehaviour* Snapped(engine::GameObject* slot) {
  if (!slot) return nullptr;
  for (engine::Transform* child : slot->GetTransform().Children()) {
    if (auto* good = child->GetGameObject().GetComponent<MatchingItemBehaviour>()) return good;
  }
  return nullptr;
}

engine::Vector2 ScreenPoint(const engine::render::Camera& camera, const engine::Vector3& world) {
  const engine::Vector3 screen = camera.WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

// Where on a good to try pressing, its middle first, as shares of a step up and a step away from the
// camera: a good lying just behind the low front rim shows the camera only its top and far side.
constexpr float PressStep = 0.3f;
constexpr engine::Vector2 PressOffsets[] = {{0, 0}, {1, 0}, {1, 1}, {1.7f, 1.7f}, {0.7f, 2}};

// The screen point where a press takes that good, not the rim or one lying over it; none if nowhere.
std::optional<engine::Vector2> PickPoint(engine::Scene& scene, const engine::render::Camera& camera,
                                         MatchingItemBehaviour& good) {
  const engine::Vector3 middle = good.GetTransform().GetPosition();
  engine::Vector3 away = middle - camera.GetTransform().GetPosition();
  away.y = 0;
  if (glm::length(away) > 1e-4f) away = glm::normalize(away);
  for (const engine::Vector2& offset : PressOffsets) {
    const engine::Vector2 point =
        ScreenPoint(camera, middle + PressStep * (offset.x * engine::Vector3(0, 1, 0) + offset.y * away));
    const engine::render::Ray ray = camera.ScreenPointToRay(point);
    const auto hit = engine::physics::Physics::Raycast(scene, ray.origin, ray.direction);
    if (hit && hit->HitCollider && hit->HitCollider->GetAttachedRigidbody() &&
        hit->HitCollider->GetAttachedRigidbody()->GetComponent<MatchingItemBehaviour>() == &good)
      return point;
  }
  return std::nullopt;
}

// The goods loose in the pile.
std::vector<MatchingItemBehaviour*> Loose(engine::GameObject& spawn) {
  std::vector<MatchingItemBehaviour*> goods;
  for (engine::Transform* child : spawn.GetTransform().Children()) {
    auto* good = child->GetGameObject().GetComponent<MatchingItemBehaviour>();
    if (good && good->IsActiveAndEnabled() && !good->IsPurging) goods.push_back(good);
  }
  return goods;
}

// A good of the pile to carry next: the twin of what a pad already holds, or one half of a pair
// whose first good can be picked.
MatchingItemBehaviour* Choose(engine::Scene& scene, const engine::render::Camera& camera,
                              const std::vector<MatchingItemBehaviour*>& pile,
                              MatchingItemBehaviour* placed) {
  MatchingItemBehaviour* fallback = nullptr;
  for (MatchingItemBehaviour* good : pile) {
    if (placed && good->Name() != placed->Name()) continue;
    if (!placed) {
      bool paired = false;
      for (MatchingItemBehaviour* other : pile)
        paired = paired || (other != good && other->Name() == good->Name());
      if (!paired) continue;
    }
    if (PickPoint(scene, camera, *good)) return good;
    if (!fallback) fallback = good;
  }
  return fallback;
}

}  // namespace

void MatchingStrategy::Act(engine::Scene& scene, engine::input::Input& input) {
  engine::GameObject* set = scene.Find(Scene::MatchingBuilder::ObjectName);
  if (!set || !set->IsActiveInHierarchy()) return;
  auto* camera = set->GetComponentInChildren<engine::render::Camera>();
  engine::GameObject* spawn = set->FindChild(Scene::MatchingBuilder::SpawnName);
  engine::GameObject* left = set->FindChild(Scene::MatchingBuilder::LeftSlotName);
  engine::GameObject* right = set->FindChild(Scene::MatchingBuilder::RightSlotName);
  if (!camera || !spawn || !left || !right) return;
  const float now = scene.GetTime().time();

  if (_dragged) {
    const bool arrived = _dragged->GetTransform().GetParent() == &_target->GetTransform();
    if (arrived || !_dragged->IsActiveAndEnabled() || now - _dragStartedAt > GiveUpSeconds) {
      input.InjectRelease();
      _dragged = nullptr;
      return;
    }
    input.InjectMove(ScreenPoint(*camera, _target->GetTransform().GetPosition()));
    return;
  }
  if (input.GetPointer()) {
    input.InjectRelease();
    return;
  }
  MatchingItemBehaviour* onLeft = Snapped(left);
  MatchingItemBehaviour* onRight = Snapped(right);
  // Both pads full: the pair is being checked.
  if (onLeft && onRight) return;
  engine::GameObject* target = onLeft ? right : left;
  MatchingItemBehaviour* good = Choose(scene, *camera, Loose(*spawn), onLeft ? onLeft : onRight);
  if (!good) return;
  _dragged = good;
  _target = target;
  _dragStartedAt = now;
  input.InjectPress(
      PickPoint(scene, *camera, *good).value_or(ScreenPoint(*camera, good->GetTransform().GetPosition())));
}

}  // namespace Brindle::Automation
