#pragma once

#include <string_view>

namespace Brindle::Constants {

// Object tags the game looks for.
struct Tags {
  // Marks barcode objects, which the scanner looks for.
  static constexpr std::string_view Barcode = "Barcode";
};

}  // namespace Brindle::Constants
