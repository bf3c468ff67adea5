#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"

namespace Brindle::MiniGames::Scanning {

// Keeps the follower's forward axis on the target, every frame.
class LookAt : public engine::Component {
 public:
  // Set by the scene author.
  engine::Required<engine::GameObject> followerCamera{this, "followerCamera"};
  engine::Required<engine::GameObject> followeeTarget{this, "followeeTarget"};

 protected:
  void Update() override;
};

}  // namespace Brindle::MiniGames::Scanning
