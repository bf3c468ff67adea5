#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Template.h"

namespace Brindle::Schemas {

// The names of the scanner and cart skin templates the game can show. The skin names that the
// stage tables reward and the stored skin choices are checked against these.
struct SkinTemplateNames {
  std::set<std::string, std::less<>> Scanner;
  std::set<std::string, std::less<>> Cart;

  // The names of the given scanner and cart templates.
  static SkinTemplateNames Of(const std::vector<engine::Template>& scanners,
                              const std::vector<engine::Template>& carts);
};

}  // namespace Brindle::Schemas
