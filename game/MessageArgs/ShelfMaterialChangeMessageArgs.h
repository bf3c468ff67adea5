#pragma once

#include <string>
#include <utility>

#include "game/MessageArgs/MaterialChangeMessageArgsBase.h"

namespace Brindle::MessageArgs {

// Shows the named material on every shelf.
class ShelfMaterialChangeMessageArgs final : public MaterialChangeMessageArgsBase {
 public:
  // A message naming the material.
  explicit ShelfMaterialChangeMessageArgs(std::string materialName)
      : MaterialChangeMessageArgsBase(std::move(materialName)) {}
};

}  // namespace Brindle::MessageArgs
