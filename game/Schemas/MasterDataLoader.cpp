/*
 * Turns the authored JSON into validated, immutable MasterData objects paired with their weights.
 * Load walks the group list and calls LoadGroup inside the same loop, so a fault in the first
 * group's file is raised before the second list entry is looked at. LoadGroup reads the tables
 * through a MasterDataRowReader, which catches missing and mistyped fields, then builds the
 * MasterData and passes it to MasterDataValidator for the rules between values. A group is
 * returned after both steps have passed.
 */
#include "game/Schemas/MasterDataLoader.h"

#include <cstddef>
#include <set>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/Schemas/MasterDataError.h"
#include "game/Schemas/MasterDataJson.h"
#include "game/Schemas/MasterDataRowReader.h"
#include "game/Schemas/MasterDataValidator.h"

namespace Brindle::Schemas {

namespace {

std::string Quoted(std::string_view text) {
  // Dumping the text as a JSON string adds the quotes and escapes line breaks, so an odd name
  // still leaves the message on one line.
  return nlohmann::json(std::string(text)).dump();
}

// Each row of the array field table of group, read by readRow.
template <class Row, class ReadRow>
std::vector<Row> ReadTable(MasterDataRowReader& group, const std::filesystem::path& file,
                           std::string_view table, ReadRow readRow) {
  const nlohmann::json& rows = group.Array(table);
  std::vector<Row> read;
  read.reserve(rows.size());
  for (std::size_t position = 0; position < rows.size(); ++position) {
    MasterDataRowReader row(rows[position], file, MasterDataRowName(table, position));
    read.push_back(readRow(row));
    // This has to follow readRow: the reader knows a field only once it has been asked for, so an
    // earlier call would report the valid columns as unknown.
    row.RejectUnknownFields();
  }
  return read;
}

StageMasterDataSchema ReadStage(MasterDataRowReader& row) {
  const std::int32_t id = row.Int("id");
  const std::int32_t day = row.Int("day");
  // The cast lets through a number that has no enumerator. MasterDataValidator refuses it later,
  // when MiniGameStateName finds no name for it.
  const auto miniGame = static_cast<Enums::MiniGameStateType>(row.Int("miniGame"));
  std::string parameters = row.String("miniGameParameters");
  const std::int32_t pay1 = row.Int("pay1");
  const std::int32_t pay2 = row.Int("pay2");
  const std::int32_t pay3 = row.Int("pay3");
  std::string scanner = row.String("rewardingScannerSkinName");
  std::string cart = row.String("rewardingCartSkinName");
  return {id, day, miniGame, std::move(parameters), pay1, pay2, pay3, std::move(scanner), std::move(cart)};
}

WallpaperUpdationMasterDataSchema ReadWallpaper(MasterDataRowReader& row) {
  WallpaperUpdationMasterDataSchema read;
  read.Level = row.Int("level");
  read.Cost = row.Int("cost");
  read.Wall = row.String("wall");
  read.Floor = row.String("floor");
  read.Ceil = row.String("ceil");
  return read;
}

DecorUpdationMasterDataSchema ReadDecor(MasterDataRowReader& row) {
  DecorUpdationMasterDataSchema read;
  read.Level = row.Int("level");
  read.Cost = row.Int("cost");
  // Columns pairs a property name with a pointer to its member, so this loop reads one authored
  // field per entry. The validator walks the same list, which keeps the columns read and the
  // columns checked in step.
  for (const auto& column : DecorUpdationMasterDataSchema::Columns) {
    read.*column.Member = row.String(MasterDataRowReader::FieldNameOf(column.Name));
  }
  return read;
}

GoodsUpdationMasterDataSchema ReadGoods(MasterDataRowReader& row) {
  GoodsUpdationMasterDataSchema read;
  read.Level = row.Int("level");
  read.Cost = row.Int("cost");
  read.ShelfMaterial = row.String("shelfMaterial");
  for (const auto& column : Attributes::ShelfAttribute<GoodsUpdationMasterDataSchema>::Columns) {
    read.*column.Member = row.String(MasterDataRowReader::FieldNameOf(column.Name));
  }
  return read;
}

}  // namespace

std::vector<WeightMasterDataPair> MasterDataLoader::Load(const std::filesystem::path& dataDirectory,
                                                         const SkinTemplateNames& skinTemplateNames,
                                                         const InteriorTemplateNames* interiorTemplateNames) {
  const std::filesystem::path folder = dataDirectory / "masterdata";
  const std::filesystem::path file = folder / "groups.json";
  const nlohmann::json groups = ReadMasterDataJson(file, "group");
  if (!groups.is_array()) throw MasterDataError(file, "", "", "must be an array of groups");
  if (groups.empty()) throw MasterDataError(file, "", "", "must list at least one group");

  std::vector<WeightMasterDataPair> loaded;
  std::set<std::string, std::less<>> names;
  for (std::size_t position = 0; position < groups.size(); ++position) {
    MasterDataRowReader row(groups[position], file, MasterDataRowName("group", position));
    const float weight = row.Number("weight");
    const std::string name = row.String("masterData");
    row.RejectUnknownFields();
    // The test is on the narrowed float: an authored 1e-60 rounds to 0 and is refused here.
    if (!(weight > 0.0f)) row.Fail("weight", "must be greater than 0");
    // The name becomes part of a path below, so separators and the two dot names, which would
    // point outside the folder or at no group file, are refused first.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." || name == "..") {
      row.Fail("masterData", "must be a plain file name");
    }
    if (!names.insert(name).second) row.Fail("masterData", "the group " + Quoted(name) + " is listed twice");
    const std::filesystem::path groupFile = folder / (name + ".json");
    std::error_code error;
    // The overload with an error code does not throw; a failed query counts as a missing file.
    // Testing here blames the row of groups.json that names the file, where the read in LoadGroup
    // could name only the file itself.
    if (!std::filesystem::exists(groupFile, error)) row.Fail("masterData", "no file " + groupFile.string());
    loaded.push_back({weight, LoadGroup(groupFile, name, skinTemplateNames, interiorTemplateNames)});
  }
  return loaded;
}

std::shared_ptr<const MasterData> MasterDataLoader::LoadGroup(
    const std::filesystem::path& file, const std::string& groupName,
    const SkinTemplateNames& skinTemplateNames, const InteriorTemplateNames* interiorTemplateNames) {
  const nlohmann::json json = ReadMasterDataJson(file, "");
  // The reader keeps a reference to json, so json has to stay alive until the last table has been
  // read.
  MasterDataRowReader group(json, file, "");
  std::string name = group.String("name");
  // Catches a group file that was copied or renamed without its name field being changed to match.
  if (name != groupName)
    group.Fail("name", "must be the group's name " + Quoted(groupName) + ", found " + Quoted(name));
  auto stage = ReadTable<StageMasterDataSchema>(group, file, "stage", ReadStage);
  auto wallpaper =
      ReadTable<WallpaperUpdationMasterDataSchema>(group, file, "wallpaperUpdation", ReadWallpaper);
  auto decor = ReadTable<DecorUpdationMasterDataSchema>(group, file, "decorUpdation", ReadDecor);
  auto goods = ReadTable<GoodsUpdationMasterDataSchema>(group, file, "goodsUpdation", ReadGoods);
  // All four tables and the name have been asked for by now; a table read after this line would be
  // reported as an unknown field.
  group.RejectUnknownFields();

  auto masterData = std::make_shared<const MasterData>(
      std::move(name), std::move(stage), std::move(wallpaper), std::move(decor), std::move(goods));
  // Validation works on the finished object, so faults of type in any table come before faults of
  // rule. If it throws, the object is dropped and the caller gets nothing.
  MasterDataValidator(file, skinTemplateNames, interiorTemplateNames).Validate(*masterData);
  return masterData;
}

}  // namespace Brindle::Schemas
