#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"

namespace Brindle::Scene {

// The decorations of the nineteen decor categories, three looks each: "<Category>Plain",
// "<Category>Bright" and "<Category>Deluxe" (the category as its table property, e.g. "DustBoxPlain").
// Each is built around its category's place in the store.
class InteriorDecorTemplates {
 public:
  // The templates of the category with this property name ("DustBox" .. "TablesAndChairs3"); none
  // for a name that is not a category.
  static std::vector<engine::Template> Of(std::string_view category);
};

}  // namespace Brindle::Scene
