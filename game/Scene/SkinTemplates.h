#pragma once

#include <vector>

#include "engine/core/Template.h"

namespace Brindle::Scene {

// The scanner and cart skins: one template per skin, named by the skin.
class SkinTemplates {
 public:
  static std::vector<engine::Template> Scanners();
  static std::vector<engine::Template> Carts();
};

}  // namespace Brindle::Scene
