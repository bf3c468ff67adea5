/*
 * Turns the held item and reports whether it can be scanned. On the title screen the item tumbles
 * by itself; in play, pointer drags turn it and leave a step that fades after release. Each
 * in-game frame publishes whether the player is rotating and whether the item is still with its
 * barcode in view of the camera. SetHoldingItem takes over an item, and the last step and last
 * pointer position carry the drag from frame to frame.
 */
#include "game/MiniGames/Scanning/RotationManager.h"

#include <cmath>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/Constants/Layers.h"
#include "game/Constants/Tags.h"
#include "game/Enums/GameStateType.h"
#include "game/Enums/SceneStateType.h"
#include "game/Managers/ApplicationManager.h"
#include "game/MiniGames/Scanning/ScanningMiniGameManager.h"

namespace Brindle::MiniGames::Scanning {

namespace {

using engine::Vector3;

constexpr float TitleTumblePitchSpeed = 50;
constexpr float TitleTumbleYawSpeed = 100;

// Every layer but "Ignore Raycast", as a ray cast sees by default.
std::uint32_t DefaultRaycastLayers() {
  // The layer number becomes a single bit and is inverted: layer 2 would give a mask with every
  // bit set but bit 2.
  return ~(1u << static_cast<unsigned>(Constants::Layers::IgnoreRaycast()));
}

}  // namespace

RotationManager::RotationManager()
    : _isRotating(std::make_shared<engine::rx::ReactiveProperty<bool>>(false)),
      _isOK(std::make_shared<engine::rx::ReactiveProperty<bool>>(false)) {
  AddDisposables(_isRotating, _isOK);
}

void RotationManager::SetHoldingItem(Item* item) {
  _holdingItem = item;
  if (item) {
    // The rotator takes the item's rotation before the item is parented to it, so the item starts
    // out aligned with its new parent.
    rotator->GetTransform().SetRotation(item->GetTransform().GetRotation());
    item->SetIsHolding(true);
    item->SetParent(rotator->GetTransform());
  }
  // Clearing the step stops the previous item's spin from passing to this one. It also keeps the
  // new item from being reported OK until a drag has set a step again.
  _lastDeltaRotation.reset();
}

engine::Transform* RotationManager::BarcodeTransform() {
  Item* item = HoldingItem();
  Scanning::Barcode* barcode = item ? item->Barcode() : nullptr;
  return barcode ? &barcode->GetTransform() : nullptr;
}

bool RotationManager::BarcodeInSight(engine::Transform& barcode) {
  if (!mainCamera) return false;
  const Vector3 origin = mainCamera->GetTransform().GetPosition();
  // The ray has to include triggers, since holding an item turns its collider into one. The first
  // thing hit decides, so the item's own body or another object in front of the barcode blocks the
  // view.
  const auto hit = engine::physics::Physics::Raycast(
      GetScene(), origin, barcode.GetPosition() - origin, std::numeric_limits<float>::infinity(),
      DefaultRaycastLayers(), engine::physics::TriggerQuery::Collide);
  return hit && hit->HitCollider && hit->HitCollider->GetGameObject().CompareTag(Constants::Tags::Barcode);
}

bool RotationManager::CanScanRotation() {
  engine::Transform* barcode = BarcodeTransform();
  return barcode && BarcodeInSight(*barcode);
}

void RotationManager::ClearInRotator() {
  const auto children = rotator->GetTransform().Children();
  for (engine::Transform* child : children) GetScene().Destroy(child->GetGameObject());
}

void RotationManager::Update() {
  // Only the position follows the parent; the rotation stays as SetHoldingItem left it.
  rotator->GetTransform().SetPosition(rotatorParent->GetTransform().GetPosition());
  const Enums::SceneStateType state = applicationManager->SceneState()->Value();
  if (state == Enums::SceneStateType::Title) TumbleOnTitle();
  if (state == Enums::SceneStateType::InGame) UpdateInGame();
}

void RotationManager::Turn(const Vector3& stepDegrees) {
  Item* item = HoldingItem();
  // A still item is left exactly as it is: rewriting its rotation would add rounding each frame.
  if (!item || stepDegrees == Vector3(0, 0, 0)) return;
  engine::Transform& transform = item->GetTransform();
  // Quaternion products apply from the right, so the z turn comes first, then x, then y.
  const engine::Quaternion step = glm::angleAxis(glm::radians(stepDegrees.y), Vector3(0, 1, 0)) *
                                  glm::angleAxis(glm::radians(stepDegrees.x), Vector3(1, 0, 0)) *
                                  glm::angleAxis(glm::radians(stepDegrees.z), Vector3(0, 0, 1));
  // About the till's own axes, so a drag turns the item the same way whichever way the till faces.
  const engine::Quaternion till = rotatorParent->GetTransform().GetRotation();
  // Wrapping the step between the till's rotation and its inverse moves the step's axes into the
  // world. With the till yawed 90 degrees, a step about x turns the item about world -z.
  // Normalizing keeps rounding from building up over many frames.
  transform.SetRotation(glm::normalize(till * step * glm::inverse(till) * transform.GetRotation()));
}

void RotationManager::TumbleOnTitle() {
  if (!HoldingItem()) return;
  const engine::Time& time = GetTime();
  const float t = time.time();
  const float dt = time.deltaTime();
  // The speeds are peak degrees per second. At time 0 the item yaws at the full 100 and does not
  // pitch; sine and cosine then vary and reverse both.
  Turn({dt * TitleTumblePitchSpeed * std::sin(t), dt * TitleTumbleYawSpeed * std::cos(t), 0});
}

void RotationManager::UpdateInGame() {
  // The highlight is cleared first and set again at the end, so it reflects the item's rotation
  // after this frame's turn.
  if (engine::Transform* barcode = BarcodeTransform())
    barcode->GetGameObject().GetComponent<Scanning::Barcode>()->SetIsHighlighted(false);
  const engine::input::Input& input = GetScene().Locate<engine::input::Input>();
  bool ok = false;
  bool rotating = false;
  if (input.GetPointer()) {
    const Vector3 pointer{input.PointerPosition(), 0};
    // The first frame of a press has no earlier pointer position, so it only records one; turning
    // starts on the next.
    if (_lastTouchPosition) {
      // Both axes are divided by the screen width, so equal vertical and horizontal drags turn
      // equally far. Moving 108 pixels on a screen 1080 wide gives 0.1 times the sensitivity, in
      // degrees.
      const Vector3 d =
          (pointer - *_lastTouchPosition) / static_cast<float>(input.ScreenWidth()) * sensitivity;
      const Vector3 step{d.y, -d.x, 0};
      _lastDeltaRotation = step;
      Turn(step);
      // The step is tested first, so no ray is cast while the item is still being dragged quickly.
      ok = glm::length(step) < StillStepDegrees && CanScanRotation();
    } else {
      _lastDeltaRotation.reset();
    }
    _lastTouchPosition = pointer;
    rotating = true;
  } else {
    if (_lastDeltaRotation) {
      // Letting go with the barcode in view stops the item at once, so inertia cannot carry the
      // barcode out of sight.
      if (input.GetPointerUp() && CanScanRotation()) {
        _lastDeltaRotation = Vector3(0, 0, 0);
      } else {
        *_lastDeltaRotation *= inertiaDecay;
      }
      // Decay by a factor would never quite reach zero, so a small step is set to zero. The
      // optional stays filled, which keeps the sight test running while the item rests.
      if (glm::length(*_lastDeltaRotation) < StillStepDegrees) _lastDeltaRotation = Vector3(0, 0, 0);
      Turn(*_lastDeltaRotation);
      if (glm::length(*_lastDeltaRotation) < StillStepDegrees) ok = CanScanRotation();
    }
    _lastTouchPosition.reset();
  }
  _isRotating->SetValue(rotating);
  _isOK->SetValue(ok);
  // The game state and the barcode are read after both properties are set, so a change made by a
  // subscriber during those calls already counts here.
  if (scanningMiniGameManager &&
      scanningMiniGameManager->GameState()->Value() == Enums::GameStateType::Holding) {
    if (engine::Transform* barcode = BarcodeTransform(); barcode && BarcodeInSight(*barcode))
      barcode->GetGameObject().GetComponent<Scanning::Barcode>()->SetIsHighlighted(true);
  }
}

}  // namespace Brindle::MiniGames::Scanning
