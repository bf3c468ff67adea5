/*
 * Drives the belt surface by velocity and moves it back by one loop length as it runs out, so a
 * finite body looks endless. The stop sensor is read every frame and zeroes the velocity while it
 * senses something.
 */
#include "game/MiniGames/Scanning/ConveyorBelt.h"

namespace Brindle::MiniGames::Scanning {

Scanning::StopSensor* ConveyorBelt::StopSensor() {
  return Lazy<engine::Ref<Scanning::StopSensor>>(
             "StopSensor",
             [this] {
               return engine::Ref<Scanning::StopSensor>(
                   stopSensor ? stopSensor->GetComponent<Scanning::StopSensor>() : nullptr);
             })
      .Get();
}

void ConveyorBelt::Update() {
  if (!beltRigidbody) return;
  engine::Transform& belt = beltRigidbody->GetTransform();
  engine::Vector3 local = belt.GetLocalPosition();
  // One whole loop is added rather than a fixed position set, so the overshoot survives: 3.4
  // becomes 9.4.
  if (local.z < LoopStart) {
    local.z += LoopLength;
    belt.SetLocalPosition(local);
  }
  const Scanning::StopSensor* sensor = StopSensor();
  // Along the belt's own axis, whichever way the till stands.
  beltRigidbody->SetVelocity(sensor && sensor->IsSensed()
                                 ? engine::Vector3(0, 0, 0)
                                 : belt.GetRotation() * engine::Vector3(0, 0, -Speed));
}

}  // namespace Brindle::MiniGames::Scanning
