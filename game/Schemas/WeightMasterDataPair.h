#pragma once

#include <memory>

#include "game/Schemas/MasterData.h"

namespace Brindle::Schemas {

// One master data group entry: how likely a new player is to get the group, and the group itself.
struct WeightMasterDataPair {
  float Weight = 0.0f;
  std::shared_ptr<const ::Brindle::Schemas::MasterData> MasterData;
};

}  // namespace Brindle::Schemas
