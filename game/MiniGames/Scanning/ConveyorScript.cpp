/*
 * Carries listed bodies by adding the belt's velocity to theirs. Collisions maintain the list, and
 * each frame derives the speed from the switch, scrolls the texture and passes speed changes on to
 * the list. With the orientation lock set, bodies receive only the differences; without it, their
 * velocity is overwritten every frame.
 */
#include "game/MiniGames/Scanning/ConveyorScript.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace Brindle::MiniGames::Scanning {

template <class Action>
void ConveyorScript::ForEachListedBody(Action action) {
  for (const auto& body : listOfRigidbodiesOnConveyor) {
    if (body) action(*body);
  }
}

void ConveyorScript::Start() {
  previousConveyorSpeed = conveyorSpeed;
  // Taken once, so turning the belt object later does not change the direction of carrying.
  conveyorDirectionVector = GetTransform().GetRotation() * engine::Vector3(0, -1, 0);
}

void ConveyorScript::OnCollisionEnter(const engine::physics::Collision& collision) {
  engine::physics::Rigidbody* body = collision.OtherRigidbody;
  if (!body) return;
  listOfRigidbodiesOnConveyor.emplace_back(body);
  if (lockOrientationOfCollidingObjects) {
    body->SetVelocity({0, 0, 0});
    // Without gravity the body keeps the belt's velocity until a speed change adjusts it; leaving
    // the belt turns gravity on again.
    body->SetUseGravity(false);
    body->SetVelocity(body->GetVelocity() + conveyorVelocityVector);
  }
}

void ConveyorScript::OnCollisionExit(const engine::physics::Collision& collision) {
  engine::physics::Rigidbody* body = collision.OtherRigidbody;
  if (!body) return;
  body->SetUseGravity(true);
  const auto found = std::find(listOfRigidbodiesOnConveyor.begin(), listOfRigidbodiesOnConveyor.end(), body);
  if (found != listOfRigidbodiesOnConveyor.end()) listOfRigidbodiesOnConveyor.erase(found);
}

void ConveyorScript::Update() {
  conveyorSpeed = conveyorOn ? conveyorDriveSpeed : 0;
  conveyorBeltMaterialOffset += conveyorBeltMaterialOffsetConstant * conveyorSpeed * GetTime().deltaTime();
  if (auto* renderer = GetComponent<engine::render::MeshRenderer>(); renderer && renderer->GetMaterial())
    renderer->GetMaterial()->SetTextureOffset({0, conveyorBeltMaterialOffset});
  if (conveyorSpeed != previousConveyorSpeed) {
    // The old belt velocity has to come off before the vector is replaced. A body moving at 1.5
    // along a belt that goes from 1 to 0 ends at 0.5, keeping its own share.
    ForEachListedBody([this](auto& body) { body.SetVelocity(body.GetVelocity() - conveyorVelocityVector); });
    conveyorVelocityVector = conveyorDirectionVector * conveyorSpeed;
    ForEachListedBody([this](auto& body) { body.SetVelocity(body.GetVelocity() + conveyorVelocityVector); });
    previousConveyorSpeed = conveyorSpeed;
  }
  if (!lockOrientationOfCollidingObjects)
    ForEachListedBody([this](auto& body) { body.SetVelocity(conveyorVelocityVector); });
}

}  // namespace Brindle::MiniGames::Scanning
