#pragma once

#include <cstdint>
#include <string>

namespace Brindle::Schemas {

// One wallpaper level: its price and the wall, floor and ceiling materials shown at it.
struct WallpaperUpdationMasterDataSchema {
  std::int32_t Level = 0;
  std::int32_t Cost = 0;
  std::string Wall;
  std::string Floor;
  std::string Ceil;
};

}  // namespace Brindle::Schemas
