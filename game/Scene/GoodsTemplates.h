#pragma once

#include <vector>

#include "engine/core/Template.h"

namespace Brindle::Scene {

// The kinds of goods that come down the conveyor: cartons, boxes, cans, bottles and fruit, low-poly,
// each with a barcode sticker (a child named "Barcode", tagged "Barcode") on its front.
class GoodsTemplates {
 public:
  static std::vector<engine::Template> Build();
};

}  // namespace Brindle::Scene
