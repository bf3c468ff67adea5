/*
 * Gathers the names of templates and materials into sets, so that a name can be looked up without
 * the templates themselves.
 */
#include "game/Schemas/InteriorTemplateNames.h"

namespace Brindle::Schemas {

InteriorTemplateNames InteriorTemplateNames::Of(
    const std::map<std::string, std::vector<engine::Template>, std::less<>>& decor,
    const std::vector<engine::Template>& shelves, const std::vector<std::string>& walls,
    const std::vector<std::string>& floors, const std::vector<std::string>& ceilings,
    const std::vector<std::string>& shelfMaterials) {
  // Names are copied, and duplicates collapse in the sets.
  InteriorTemplateNames names;
  for (const auto& [category, templates] : decor) {
    // Indexing creates the entry, so a category without templates is still present, with an empty
    // set.
    Names& known = names.Decor[category];
    for (const engine::Template& decoration : templates) known.insert(decoration.name);
  }
  for (const engine::Template& shelf : shelves) names.Shelves.insert(shelf.name);
  names.Walls.insert(walls.begin(), walls.end());
  names.Floors.insert(floors.begin(), floors.end());
  names.Ceilings.insert(ceilings.begin(), ceilings.end());
  names.ShelfMaterials.insert(shelfMaterials.begin(), shelfMaterials.end());
  return names;
}

}  // namespace Brindle::Schemas
