/*
 * Loads the authored master data on the first call and keeps it in a local static, so later
 * callers share one list; if loading throws, the next call tries again.
 */
#include "support/GameSkinNames.h"
#include "GameDataScene.h"

#include "game/Schemas/MasterDataLoader.h"

namespace gamedata {

const std::vector<Brindle::Schemas::WeightMasterDataPair>& AuthoredGroups() {
  static const std::vector<Brindle::Schemas::WeightMasterDataPair> groups =
      Brindle::Schemas::MasterDataLoader::Load(std::filesystem::path(BRINDLE_SOURCE_DIR) / "data",
                                               testsupport::GameSkinNames());
  return groups;
}

}  // namespace gamedata
