#include "game/Automation/DistributingStrategy.h"

#include <cmath>
#include <limits>

#include "game/Automation/ContinueOfferTaker.h"
#include "game/MiniGames/Distributing/DistributingArmBehaviour.h"
#include "game/MiniGames/Distributing/DistributingItemBehaviour.h"
#include "game/Scene/DistributingBuilder.h"

namespace Brindle::Automation {

namespace {

using MiniGames::Distributing::DistributingArmBehaviour;
using MiniGames::Distributing::DistributingItemBehaviour;

// Where the bot taps: in the middle of the screen, clear of every button.
constexpr engine::Vector2 TapPoint{0.5f, 0.45f};
// A good further than this from the line's middle has been pushed off it.
constexpr float OnTheLine = 1;
// A good this far past the last arm is beyond its reach.
constexpr float PastTheArm = 0.3f;

}  // namespace

void DistributingStrategy::Act(engine::Scene& scene, engine::input::Input& input) {
  if (_releaseNext) {
    input.InjectRelease();
    _releaseNext = false;
    return;
  }
  engine::GameObject* set = scene.Find(Scene::DistributingBuilder::ObjectName);
  if (!set || !set->IsActiveInHierarchy()) return;
  if (PressContinueWhenOffered(scene, input)) {
    _releaseNext = true;
    return;
  }
  auto* first =
      set->FindChild("Arm 0") ? set->FindChild("Arm 0")->GetComponent<DistributingArmBehaviour>() : nullptr;
  auto* last =
      set->FindChild("Arm 1") ? set->FindChild("Arm 1")->GetComponent<DistributingArmBehaviour>() : nullptr;
  if (!first || !last) return;
  const engine::Vector3 lineMiddle = set->GetTransform().GetPosition();
  const float lastArmZ = last->GetTransform().GetPosition().z;
  // The next good to meet an arm: the one furthest down the line that is still on it.
  const DistributingItemBehaviour* next = nullptr;
  float nextZ = std::numeric_limits<float>::infinity();
  for (auto* item : set->GetComponentsInChildren<DistributingItemBehaviour>()) {
    const engine::Vector3 at = item->GetTransform().GetPosition();
    if (item->HasArrived() || std::abs(at.x - lineMiddle.x) > OnTheLine || at.z < lastArmZ - PastTheArm)
      continue;
    if (at.z < nextZ) {
      nextZ = at.z;
      next = item;
    }
  }
  if (!next) return;
  // The first arm across the line takes the good to the first destination; the last arm otherwise.
  const bool wantFirst = next->GetColor() == first->GetColor();
  if (first->IsFlipped()->Value() == wantFirst) return;
  const engine::Vector2 screen{static_cast<float>(input.ScreenWidth()),
                               static_cast<float>(input.ScreenHeight())};
  input.InjectPress(TapPoint * screen);
  _releaseNext = true;
}

}  // namespace Brindle::Automation
