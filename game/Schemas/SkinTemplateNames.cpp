#include "game/Schemas/SkinTemplateNames.h"

namespace Brindle::Schemas {

SkinTemplateNames SkinTemplateNames::Authored() {
  return {
      {"ScannerNormal", "ScannerBlue", "ScannerNeon", "ScannerGold", "ScannerRetro", "ScannerLaser",
       "ScannerCandy", "ScannerChrome"},
      {"Cart0", "CartRed", "CartMint", "CartWooden", "CartRacing", "CartGolden", "CartSky", "CartHover"},
  };
}

}  // namespace Brindle::Schemas
