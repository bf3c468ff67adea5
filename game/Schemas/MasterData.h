#pragma once

#include <string>
#include <vector>

#include "game/Schemas/DecorUpdationMasterDataSchema.h"
#include "game/Schemas/GoodsUpdationMasterDataSchema.h"
#include "game/Schemas/StageMasterDataSchema.h"
#include "game/Schemas/WallpaperUpdationMasterDataSchema.h"

namespace Brindle::Schemas {

// One master data group: the stage table and the three upgrade tables, read-only once loaded.
class MasterData {
 public:
  // A group named name holding the given tables in stage and level order.
  MasterData(std::string name, std::vector<StageMasterDataSchema> stage,
             std::vector<WallpaperUpdationMasterDataSchema> wallpaperUpdation,
             std::vector<DecorUpdationMasterDataSchema> decorUpdation,
             std::vector<GoodsUpdationMasterDataSchema> goodsUpdation);

  // The group's key, e.g. "MasterDataM".
  const std::string& Name() const { return _name; }
  // The stage table, in stage order.
  const std::vector<StageMasterDataSchema>& Stage() const { return _stage; }
  // The upgrade tables, in level order (row L describes level L).
  const std::vector<WallpaperUpdationMasterDataSchema>& WallpaperUpdation() const {
    return _wallpaperUpdation;
  }
  const std::vector<DecorUpdationMasterDataSchema>& DecorUpdation() const { return _decorUpdation; }
  const std::vector<GoodsUpdationMasterDataSchema>& GoodsUpdation() const { return _goodsUpdation; }

 private:
  std::string _name;
  std::vector<StageMasterDataSchema> _stage;
  std::vector<WallpaperUpdationMasterDataSchema> _wallpaperUpdation;
  std::vector<DecorUpdationMasterDataSchema> _decorUpdation;
  std::vector<GoodsUpdationMasterDataSchema> _goodsUpdation;
};

}  // namespace Brindle::Schemas
