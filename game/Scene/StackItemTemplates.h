#pragma once

#include <vector>

#include "engine/core/Template.h"

namespace Brindle::Scene {

// The stock the stacking game piles up: a parcel, a crate, a big cereal box and a pack of kitchen
// rolls, each a box-shaped body that moves only in the plane of the stack (sideways and up, turning
// about the axis towards the camera) until a collapse sets it loose.
class StackItemTemplates {
 public:
  static std::vector<engine::Template> Build();
};

}  // namespace Brindle::Scene
