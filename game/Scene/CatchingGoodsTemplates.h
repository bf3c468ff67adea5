#pragma once

#include <vector>

#include "engine/core/Template.h"

namespace Brindle::Scene {

// The goods that fall in the catching game: a milk carton, a can, an apple, a cereal box and a
// juice bottle, each with a body made for fast falls (continuous collision, no bounce).
class CatchingGoodsTemplates {
 public:
  static std::vector<engine::Template> Build();
};

}  // namespace Brindle::Scene
