#pragma once

#include "engine/core/Component.h"

namespace Brindle::UI {

// Turns a UI object in the screen plane; a positive speed turns it clockwise.
class RotateBehaviour : public engine::Component {
 public:
  // Set by the scene author: degrees per second.
  float speed = 0;

 protected:
  void Update() override;
};

}  // namespace Brindle::UI
