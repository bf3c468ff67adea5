#include "game/Automation/CollectingStrategy.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "game/Scene/CollectingBuilder.h"

namespace Brindle::Automation {

namespace {

using engine::Vector2;
using engine::Vector3;

// Where drags start: a little below the middle of the screen, clear of the buttons at the top.
constexpr Vector2 DragAnchor{0.5f, 0.45f};
// Walking speed towards a point: this many metres a second per metre away, at most MaxSpeed.
constexpr float SpeedPerDistance = 2.5f;
constexpr float MaxSpeed = 5;
// Lining up: the point behind a cart's back, how far off its line still counts as on it, how far
// behind the back counts as behind, and how wide the way round a cart goes.
constexpr float LineUpDistance = 0.9f;
constexpr float OnLine = 0.3f;
constexpr float Behind = 0.5f;
constexpr float RoundWidth = 1.5f;
// Within this of the way-round point the walker has got there.
constexpr float RoundedDistance = 0.3f;
// The free lot inside the curbs, from its centre.
constexpr float FreeHalfWidth = 5.5f;
constexpr float FreeHalfDepth = 7.5f;

Vector3 Flat(const Vector3& v) {
  return {v.x, 0, v.z};
}

}  // namespace

void CollectingStrategy::Act(engine::Scene& scene, engine::input::Input& input) {
  if (_releaseNext) {
    input.InjectRelease();
    _releaseNext = false;
    return;
  }
  engine::GameObject* root = scene.Find(Scene::CollectingBuilder::ObjectName);
  if (!root || !root->IsActiveInHierarchy()) return;
  if (engine::ui::Button* button = engine::ui::FindButton(scene, "ContinueButton")) {
    if (input.GetPointer()) {
      input.InjectRelease();
      return;
    }
    input.InjectPress(button->GetComponent<engine::ui::RectTransform>()->GetScreenRect().Center());
    _releaseNext = true;
    return;
  }
  engine::GameObject* character = root->FindChild("Character");
  engine::GameObject* park = root->FindChild("Loose Carts");
  if (!character || !park) return;
  const Vector3 centre = Flat(root->GetTransform().GetPosition());
  const Vector3 walker = Flat(character->GetTransform().GetPosition());

  // The free carts still stand in the park with their back piece; chained ones have left it.
  engine::GameObject* best = nullptr;
  float nearest = std::numeric_limits<float>::infinity();
  for (const engine::Transform* cart : park->GetTransform().Children()) {
    engine::GameObject* back = cart->GetGameObject().FindChild("Back");
    if (!back) continue;
    const float distance = glm::length(Flat(back->GetTransform().GetPosition()) - walker);
    if (distance < nearest) {
      nearest = distance;
      best = &cart->GetGameObject();
    }
  }
  if (!best) {
    if (input.GetPointer()) input.InjectRelease();
    return;
  }
  const Vector3 cart = Flat(best->GetTransform().GetPosition());
  const Vector3 back = Flat(best->FindChild("Back")->GetTransform().GetPosition());
  const Vector3 outwards = glm::normalize(back - cart);
  const Vector3 across{outwards.z, 0, -outwards.x};
  const Vector3 fromCart = walker - cart;
  const float behind = glm::dot(fromCart, outwards);
  const float aside = glm::dot(fromCart, across);
  const auto inLot = [&centre](Vector3 point) {
    point.x = std::clamp(point.x, centre.x - FreeHalfWidth, centre.x + FreeHalfWidth);
    point.z = std::clamp(point.z, centre.z - FreeHalfDepth, centre.z + FreeHalfDepth);
    return point;
  };
  const Vector3 lineUp = inLot(back + outwards * LineUpDistance);
  Vector3 target;
  if (behind < Behind + glm::length(back - cart)) {
    // In front of or beside the cart: round it on the near side to a point diagonally behind. Where a
    // curb cuts that point off, the walker gets no further round than the curb: from there it heads
    // for the line-up point along the curb instead of waiting at it.
    target =
        inLot(cart + across * (aside < 0 ? -RoundWidth : RoundWidth) + outwards * (LineUpDistance + 0.6f));
    if (glm::length(target - walker) < RoundedDistance) target = lineUp;
  } else if (std::abs(aside) > OnLine) {
    target = lineUp;
  } else {
    // Lined up: walk into the back.
    target = inLot(back - outwards * 0.2f);
  }

  const Vector2 screen{static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())};
  const Vector2 anchor = DragAnchor * screen;
  if (!input.GetPointer()) {
    input.InjectPress(anchor);
    return;
  }
  Vector3 velocity = (target - walker) * SpeedPerDistance;
  if (glm::length(velocity) > MaxSpeed) velocity = glm::normalize(velocity) * MaxSpeed;
  input.InjectMove(anchor + Vector2(velocity.x * ExpectedShareWidthPerSpeed * screen.x,
                                    velocity.z * ExpectedShareHeightPerSpeed * screen.y));
}

}  // namespace Brindle::Automation
