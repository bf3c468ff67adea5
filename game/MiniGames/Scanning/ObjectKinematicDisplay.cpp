/*
 * Reads the rigidbody on its own object each frame and writes both velocities to the debug log,
 * with the object as context.
 */
#include "game/MiniGames/Scanning/ObjectKinematicDisplay.h"

#include <sstream>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "game/Common/Utils/DebugUtil.h"

namespace Brindle::MiniGames::Scanning {

namespace {

std::string Text(const engine::Vector3& v) {
  std::ostringstream out;
  out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return out.str();
}

}  // namespace

void ObjectKinematicDisplay::Update() {
  const auto* body = GetComponent<engine::physics::Rigidbody>();
  // Without a body nothing is logged, and objectVelocity keeps its last value.
  if (!body) return;
  objectVelocity = body->GetVelocity();
  Common::Utils::DebugUtil::Log("Object Velocity: " + Text(objectVelocity), &GetGameObject());
  Common::Utils::DebugUtil::Log("Object Angular Velocity: " + Text(body->GetAngularVelocity()),
                                &GetGameObject());
}

}  // namespace Brindle::MiniGames::Scanning
