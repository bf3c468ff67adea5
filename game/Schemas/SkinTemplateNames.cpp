/*
 * Copies the name of each template into a set per kind, so a name repeated within a list is kept
 * once and an empty list gives an empty set.
 */
#include "game/Schemas/SkinTemplateNames.h"

namespace Brindle::Schemas {

SkinTemplateNames SkinTemplateNames::Of(const std::vector<engine::Template>& scanners,
                                        const std::vector<engine::Template>& carts) {
  SkinTemplateNames names;
  for (const engine::Template& scanner : scanners) names.Scanner.insert(scanner.name);
  for (const engine::Template& cart : carts) names.Cart.insert(cart.name);
  return names;
}

}  // namespace Brindle::Schemas
