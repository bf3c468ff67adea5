#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/Schemas/MasterData.h"
#include "game/Schemas/SkinTemplateNames.h"
#include "game/Schemas/WeightMasterDataPair.h"

namespace Brindle::Schemas {

// Reads the master data groups from <data directory>/masterdata: groups.json lists the groups and
// their weights, and each group lives in <name>.json. Everything is validated as it is read; the
// first fault raises a MasterDataError whose message names the file, the row and the field.
class MasterDataLoader {
 public:
  // Every group listed in groups.json, read and validated, in the listed order.
  static std::vector<WeightMasterDataPair> Load(const std::filesystem::path& dataDirectory,
                                                const SkinTemplateNames& skinTemplateNames);
  // The group in file, which must carry the name groupName, read and validated.
  static std::shared_ptr<const MasterData> LoadGroup(const std::filesystem::path& file,
                                                     const std::string& groupName,
                                                     const SkinTemplateNames& skinTemplateNames);
};

}  // namespace Brindle::Schemas
