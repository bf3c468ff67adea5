#pragma once

#include <set>
#include <string>

namespace Brindle::Schemas {

// The names of the scanner and cart skin templates the game can show. The skin names that the
// stage tables reward and the stored skin choices are checked against these.
struct SkinTemplateNames {
  std::set<std::string, std::less<>> Scanner;
  std::set<std::string, std::less<>> Cart;

  // The skins authored so far, the defaults first. The scanner and cart template registry replaces
  // this list once it exists.
  static SkinTemplateNames Authored();
};

}  // namespace Brindle::Schemas
