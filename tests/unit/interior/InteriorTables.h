#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Schemas/MasterData.h"
#include "game/Schemas/WeightMasterDataPair.h"

namespace interior {

// A one-group list whose stage table is a single checkout and whose upgrade tables are the given rows.
inline std::vector<Brindle::Schemas::WeightMasterDataPair> GroupWith(
    std::vector<Brindle::Schemas::WallpaperUpdationMasterDataSchema> wallpaper,
    std::vector<Brindle::Schemas::DecorUpdationMasterDataSchema> decor,
    std::vector<Brindle::Schemas::GoodsUpdationMasterDataSchema> goods) {
  using namespace Brindle::Schemas;
  std::vector<StageMasterDataSchema> stages;
  stages.emplace_back(1, 1, Brindle::Enums::MiniGameStateType::Scanning, "5", 10, 20, 30, "", "");
  auto group = std::make_shared<const MasterData>("MasterDataT", std::move(stages), std::move(wallpaper),
                                                  std::move(decor), std::move(goods));
  return {{1.0f, std::move(group)}};
}

// Upgrade rows at levels 0, 1, 2, ... with the given contents.
template <class Row>
std::vector<Row> Levels(std::vector<Row> rows) {
  for (std::size_t level = 0; level < rows.size(); ++level) {
    rows[level].Level = static_cast<std::int32_t>(level);
    rows[level].Cost = static_cast<std::int32_t>(level) * 10;
  }
  return rows;
}

}  // namespace interior
