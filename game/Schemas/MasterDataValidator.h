#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/Schemas/InteriorTemplateNames.h"
#include "game/Schemas/MasterData.h"
#include "game/Schemas/SkinTemplateNames.h"

namespace Brindle::Schemas {

// Checks the rules of a master data group that the JSON types alone do not: ids and levels equal to
// the row positions, days ascending and consecutive from 1, known and playable mini-games, checkout
// item counts, pays and costs from 0 to a bound that keeps every grant within a coin count, one rewarded skin
// per stage that has a template, named decorations, shelves and materials, and non-empty tables. The first
// fault raises a MasterDataError.
class MasterDataValidator {
 public:
  // A validator for groups read from file, accepting the skins of skinTemplateNames and, when
  // interiorTemplateNames is given, only the decorations, shelves and materials it names.
  MasterDataValidator(std::filesystem::path file, const SkinTemplateNames& skinTemplateNames,
                      const InteriorTemplateNames* interiorTemplateNames = nullptr);

  // Raises a MasterDataError for the first fault of masterData.
  void Validate(const MasterData& masterData) const;

 private:
  void ValidateStage(const std::vector<StageMasterDataSchema>& stage) const;
  void ValidateStageRow(const StageMasterDataSchema& row, std::size_t position, int previousDay) const;
  void ValidateWallpaper(const std::vector<WallpaperUpdationMasterDataSchema>& rows) const;
  void ValidateDecor(const std::vector<DecorUpdationMasterDataSchema>& rows) const;
  void ValidateGoods(const std::vector<GoodsUpdationMasterDataSchema>& rows) const;
  // The level and cost rules shared by the upgrade tables.
  void ValidateLevelAndCost(std::string_view table, std::size_t position, int level, int cost) const;
  void RequireName(std::string_view table, std::size_t position, std::string_view field,
                   const std::string& value) const;
  // With interior names given, the value must be one of known.
  void RequireKnown(std::string_view table, std::size_t position, std::string_view field,
                    const std::string& value, const InteriorTemplateNames::Names& known,
                    std::string_view what) const;
  void RequireNonEmptyTable(std::string_view table, bool empty) const;
  [[noreturn]] void Fail(std::string_view table, std::size_t position, std::string_view field,
                         std::string_view problem) const;

  std::filesystem::path _file;
  const SkinTemplateNames& _skinTemplateNames;
  const InteriorTemplateNames* _interiorTemplateNames;
};

}  // namespace Brindle::Schemas
