#pragma once

#include <string>
#include <utility>

#include "game/MessageArgs/MaterialChangeMessageArgsBase.h"

namespace Brindle::MessageArgs {

// Shows the named material on the store's walls.
class WallMaterialChangeMessageArgs final : public MaterialChangeMessageArgsBase {
 public:
  // A message naming the material.
  explicit WallMaterialChangeMessageArgs(std::string materialName)
      : MaterialChangeMessageArgsBase(std::move(materialName)) {}
};

}  // namespace Brindle::MessageArgs
