#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/Schemas/InteriorTemplateNames.h"
#include "game/Schemas/MasterData.h"
#include "game/Schemas/SkinTemplateNames.h"
#include "game/Schemas/WeightMasterDataPair.h"

namespace Brindle::Schemas {

// Reads the master data groups from <data directory>/masterdata: groups.json lists the groups and
// their weights, and each group lives in <name>.json. Everything is validated as it is read; the
// first fault raises a MasterDataError whose message names the file, the row and the field.
class MasterDataLoader {
 public:
  // Every group listed in groups.json, read and validated, in the listed order. The tables may reward
  // only the skins of skinTemplateNames and, when interiorTemplateNames is given, name only the
  // decorations, shelves and materials it lists.
  static std::vector<WeightMasterDataPair> Load(const std::filesystem::path& dataDirectory,
                                                const SkinTemplateNames& skinTemplateNames,
                                                const InteriorTemplateNames* interiorTemplateNames = nullptr);
  // The group in file, which must carry the name groupName, read and validated as by Load.
  static std::shared_ptr<const MasterData> LoadGroup(
      const std::filesystem::path& file, const std::string& groupName,
      const SkinTemplateNames& skinTemplateNames,
      const InteriorTemplateNames* interiorTemplateNames = nullptr);
};

}  // namespace Brindle::Schemas
