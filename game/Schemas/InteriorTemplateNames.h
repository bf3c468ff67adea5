#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Template.h"

namespace Brindle::Schemas {

// The names the store can show: decoration templates per decor category (keyed by the category's
// property name, e.g. "DustBox"), shelf templates, and the wall, floor, ceiling and shelf materials.
// The upgrade tables' names are checked against these.
struct InteriorTemplateNames {
  using Names = std::set<std::string, std::less<>>;

  std::map<std::string, Names, std::less<>> Decor;
  Names Shelves;
  Names Walls;
  Names Floors;
  Names Ceilings;
  Names ShelfMaterials;

  // The names of the given templates, with the given material names.
  static InteriorTemplateNames Of(
      const std::map<std::string, std::vector<engine::Template>, std::less<>>& decor,
      const std::vector<engine::Template>& shelves, const std::vector<std::string>& walls,
      const std::vector<std::string>& floors, const std::vector<std::string>& ceilings,
      const std::vector<std::string>& shelfMaterials);
};

}  // namespace Brindle::Schemas
