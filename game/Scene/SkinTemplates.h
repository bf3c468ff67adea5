#pragma once

#include <vector>

#include "engine/core/Template.h"

namespace Brindle::Scene {

// The scanner and cart skins: one low-poly model per skin, named by the skin, the default skin first.
// Every part is a direct child of the model's root. Carts carry a kinematic body and a collider on
// their floor and each wall, so goods can land in the basket.
class SkinTemplates {
 public:
  static std::vector<engine::Template> Scanners();
  static std::vector<engine::Template> Carts();
};

}  // namespace Brindle::Scene
