#include "game/Automation/ScanningStrategy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/Constants/Tags.h"
#include "game/MiniGames/Scanning/Barcode.h"
#include "game/Scene/CheckoutBuilder.h"

namespace Brindle::Automation {

namespace {

using engine::Vector2;
using engine::Vector3;

// Where drags start: the lower middle of the screen, clear of the buttons at the top.
constexpr Vector2 DragAnchor{0.5f, 0.4f};
// A drag that wanders further than this from its anchor starts over.
constexpr float DragReach = 0.35f;
// Close enough to face-on that the scanner can read it.
constexpr float FacingDegrees = 25;
// Each frame turns a share of the remaining angle, at most a few degrees, so the item never overshoots far.
constexpr float TurnShare = 0.4f;
constexpr float MaxTurnDegrees = 8;

// The barcode of the item in the checkout's rotator, or nullptr while none is there.
MiniGames::Scanning::Barcode* HeldBarcode(engine::Scene& scene) {
  engine::GameObject* checkout = scene.Find(Scene::CheckoutBuilder::ObjectName);
  if (!checkout || !checkout->IsActiveInHierarchy()) return nullptr;
  engine::GameObject* rotator = checkout->FindChild("Holding Item Provider/Rotator");
  if (!rotator || rotator->GetTransform().ChildCount() == 0) return nullptr;
  return rotator->GetTransform()
      .GetChild(0)
      .GetGameObject()
      .GetComponentInChildren<MiniGames::Scanning::Barcode>();
}

bool InSight(engine::Scene& scene, const Vector3& eye, const Vector3& target) {
  const auto hit = engine::physics::Physics::Raycast(
      scene, eye, target - eye, std::numeric_limits<float>::infinity(),
      engine::physics::PhysicsWorld::AllLayers, engine::physics::TriggerQuery::Collide);
  return hit && hit->HitCollider && hit->HitCollider->GetGameObject().CompareTag(Constants::Tags::Barcode);
}

}  // namespace

void ScanningStrategy::Release(engine::input::Input& input) {
  if (input.GetPointer()) input.InjectRelease();
}

void ScanningStrategy::Drag(engine::input::Input& input, Vector2 turnDegrees) {
  const Vector2 screen{static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())};
  const Vector2 anchor = DragAnchor * screen;
  if (!input.GetPointer()) {
    // A fresh drag at the anchor; its first frame turns nothing.
    _pointer = anchor;
    input.InjectPress(_pointer);
    return;
  }
  const Vector2 delta = turnDegrees * screen.x / ExpectedDegreesPerScreenWidth;
  if (glm::length(_pointer + delta - anchor) > DragReach * screen.x) {
    // Lift the finger for a frame, so the jump back to the anchor is no drag.
    Release(input);
    return;
  }
  _pointer += delta;
  input.InjectMove(_pointer);
}

void ScanningStrategy::Act(engine::Scene& scene, engine::input::Input& input) {
  MiniGames::Scanning::Barcode* barcode = HeldBarcode(scene);
  auto* camera =
      barcode
          ? scene.Find(Scene::CheckoutBuilder::ObjectName)->GetComponentInChildren<engine::render::Camera>()
          : nullptr;
  if (!barcode || !camera) {
    Release(input);
    return;
  }
  const Vector3 eye = camera->GetTransform().GetPosition();
  const Vector3 sticker = barcode->GetTransform().GetPosition();
  const Vector3 facing = glm::normalize(barcode->GetTransform().Forward());
  const Vector3 toEye = glm::normalize(eye - sticker);
  const float angle = glm::degrees(std::acos(std::clamp(glm::dot(facing, toEye), -1.0f, 1.0f)));
  if (angle < FacingDegrees && InSight(scene, eye, sticker)) {
    // Hold the item still under the finger: the scan starts.
    Drag(input, {0, 0});
    return;
  }
  Vector3 axis = glm::cross(facing, toEye);
  if (glm::length(axis) < 1e-4f) axis = Vector3(1, 0, 0);  // facing straight away: tip it over
  // A drag turns about the till's own axes: into its frame.
  axis = glm::normalize(
      glm::inverse(scene.Find(Scene::CheckoutBuilder::ObjectName)->GetTransform().GetRotation()) * axis);
  const float turn = std::min(angle * TurnShare, MaxTurnDegrees);
  // A drag up turns about the till's x axis, a drag right turns the other way about its y axis.
  Drag(input, Vector2(-axis.y, axis.x) * turn);
}

}  // namespace Brindle::Automation
