#pragma once

#include <vector>

#include "engine/core/Template.h"

namespace Brindle::Scene {

// The goods of the distributing line (a carton, a can, a crate; each painted in its colour when it
// spawns) and the symbols the colours wear: flat dark shapes, seen from above, that tell the colours
// apart without seeing colour.
class DistributingGoodsTemplates {
 public:
  // Height of a good's top above its centre, where its symbol sits.
  static constexpr float HalfHeight = 0.45f;

  static std::vector<engine::Template> Goods();
  // The reject cross, the circle and the triangle, in that order; scale 1 fits a good's top.
  static std::vector<engine::Template> Symbols(float scale, float height);
};

}  // namespace Brindle::Scene
