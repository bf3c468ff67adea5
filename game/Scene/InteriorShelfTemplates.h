#pragma once

#include <vector>

#include "engine/core/Template.h"

namespace Brindle::Scene {

// The shelves, counters and end walls the goods levels place in the store's shelf slots. Their
// frames show the shelf material of the goods level through a shelf material receiver.
class InteriorShelfTemplates {
 public:
  // Every shelf template.
  static std::vector<engine::Template> Build();
};

}  // namespace Brindle::Scene
