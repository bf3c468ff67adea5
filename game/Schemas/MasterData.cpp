/*
 * Holds the tables by value, so a group owns its rows.
 */
#include "game/Schemas/MasterData.h"

#include <utility>

namespace Brindle::Schemas {

// Arguments are taken by value and moved in, so callers can move their tables here. Row order is
// kept unchecked.
MasterData::MasterData(std::string name, std::vector<StageMasterDataSchema> stage,
                       std::vector<WallpaperUpdationMasterDataSchema> wallpaperUpdation,
                       std::vector<DecorUpdationMasterDataSchema> decorUpdation,
                       std::vector<GoodsUpdationMasterDataSchema> goodsUpdation)
    : _name(std::move(name)),
      _stage(std::move(stage)),
      _wallpaperUpdation(std::move(wallpaperUpdation)),
      _decorUpdation(std::move(decorUpdation)),
      _goodsUpdation(std::move(goodsUpdation)) {}

}  // namespace Brindle::Schemas
