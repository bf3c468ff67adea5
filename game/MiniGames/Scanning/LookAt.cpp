/*
 * Re-aims the follower each frame, and does nothing while either object is unset.
 */
#include "game/MiniGames/Scanning/LookAt.h"

namespace Brindle::MiniGames::Scanning {

void LookAt::Update() {
  if (followerCamera && followeeTarget)
    followerCamera->GetTransform().LookAt(followeeTarget->GetTransform().GetPosition());
}

}  // namespace Brindle::MiniGames::Scanning
