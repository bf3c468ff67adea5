/*
 * Moves the camera in LateUpdate by adding a fixed horizontal offset to the stone's current x and
 * z. Offset and height are each read once from the scene and then reused, so the first use decides
 * the framing.
 */
#include "game/MiniGames/Curling/FollowingCameraBehaviour.h"

#include "game/MiniGames/Curling/CurlingMiniGameManager.h"

namespace Brindle::MiniGames::Curling {

engine::Vector3 FollowingCameraBehaviour::StonePosition() const {
  return curlingMiniGameManager->StoneTransform().GetPosition();
}

engine::Vector3 FollowingCameraBehaviour::RelativePosition() {
  return Lazy<engine::Vector3>("RelativePosition",
                               [this] { return GetTransform().GetPosition() - StonePosition(); });
}

float FollowingCameraBehaviour::Height() {
  return Lazy<float>("Height", [this] { return GetTransform().GetPosition().y; });
}

void FollowingCameraBehaviour::LateUpdate() {
  // Must come before StonePosition, which dereferences the manager and also feeds the one-time
  // offset capture.
  if (!curlingMiniGameManager || !curlingMiniGameManager->StoneBehaviour()) return;
  const engine::Vector3 stone = StonePosition();
  const engine::Vector3 offset = RelativePosition();
  // The height stays the authored one, so a tumbling stone does not shake the view.
  GetTransform().SetPosition({stone.x + offset.x, Height(), stone.z + offset.z});
}

}  // namespace Brindle::MiniGames::Curling
