#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Brindle::Behaviours {

// Spins the object about its own axes at a steady speed.
class RotateBehaviour : public engine::Component {
 public:
  // Set by the scene author: degrees per second about each local axis.
  engine::Vector3 speed{0, 0, 0};

 protected:
  void Update() override;
};

}  // namespace Brindle::Behaviours
