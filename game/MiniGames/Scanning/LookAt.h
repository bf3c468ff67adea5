#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Brindle::MiniGames::Scanning {

// Keeps the follower's forward axis on the target, every frame.
class LookAt : public engine::Component {
 public:
  // Set by the scene author.
  engine::Ref<engine::GameObject> followerCamera;
  engine::Ref<engine::GameObject> followeeTarget;

 protected:
  void Update() override;
};

}  // namespace Brindle::MiniGames::Scanning
