#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/Schemas/MasterData.h"
#include "game/Schemas/WeightMasterDataPair.h"

namespace gamedata {

// A short description of one authored stage for hand-built tables.
struct StageRow {
  std::int32_t day;
  bool vip = false;
  std::string scanner = {};
  std::string cart = {};
  std::int32_t pay = 10;  // pays pay, 2 x pay and 3 x pay
};

// A group named name whose stages follow rows (ids 1..n) and whose upgrade tables have the given
// costs, one row per level from 0.
inline std::shared_ptr<const Brindle::Schemas::MasterData> MakeGroup(
    const std::string& name, const std::vector<StageRow>& rows,
    const std::vector<std::int32_t>& wallpaperCosts, const std::vector<std::int32_t>& decorCosts,
    const std::vector<std::int32_t>& goodsCosts) {
  using namespace Brindle::Schemas;
  std::vector<StageMasterDataSchema> stages;
  std::int32_t id = 1;
  for (const StageRow& row : rows) {
    const auto kind = row.vip ? Brindle::Enums::MiniGameStateType::ScanningVIP
                              : Brindle::Enums::MiniGameStateType::Scanning;
    stages.emplace_back(id, row.day, kind, "10", row.pay, row.pay * 2, row.pay * 3, row.scanner, row.cart);
    ++id;
  }
  std::vector<WallpaperUpdationMasterDataSchema> wallpaper;
  for (std::size_t level = 0; level < wallpaperCosts.size(); ++level) {
    wallpaper.push_back({static_cast<std::int32_t>(level), wallpaperCosts[level], "Wall", "Floor", "Ceil"});
  }
  std::vector<DecorUpdationMasterDataSchema> decor(decorCosts.size());
  for (std::size_t level = 0; level < decorCosts.size(); ++level) {
    decor[level].Level = static_cast<std::int32_t>(level);
    decor[level].Cost = decorCosts[level];
  }
  std::vector<GoodsUpdationMasterDataSchema> goods(goodsCosts.size());
  for (std::size_t level = 0; level < goodsCosts.size(); ++level) {
    goods[level].Level = static_cast<std::int32_t>(level);
    goods[level].Cost = goodsCosts[level];
  }
  return std::make_shared<const MasterData>(name, std::move(stages), std::move(wallpaper), std::move(decor),
                                            std::move(goods));
}

// The one-group list of a hand-built group.
inline std::vector<Brindle::Schemas::WeightMasterDataPair> OnlyGroup(
    std::shared_ptr<const Brindle::Schemas::MasterData> group) {
  return {{1.0f, std::move(group)}};
}

}  // namespace gamedata
