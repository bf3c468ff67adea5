/*
 * Walks a built master data group table by table and raises the first broken rule. Validate takes
 * the stages first, then the wallpaper, decor and goods upgrades. Stage rows are checked against
 * their position and the day of the row before them; the upgrade tables share the level and cost
 * rules and then have their template names checked. Row faults leave through Fail, while an empty
 * table raises an error that has no row. Nothing is carried over from one Validate call to the
 * next.
 */
#include "game/Schemas/MasterDataValidator.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/Constants/Values.h"
#include "game/MiniGames/MiniGameModule.h"
#include "game/MiniGames/MiniGameModuleTable.h"
#include "game/Schemas/MasterDataError.h"
#include "game/Schemas/MasterDataRowReader.h"

namespace Brindle::Schemas {

namespace {

std::string Quoted(std::string_view text) {
  return nlohmann::json(std::string(text)).dump();
}

// One grant of a stage's pay reaches 25 times its table value: five times on a VIP stage, and five
// times again when the result's claim ad is watched. Pays and costs stay low enough for that grant
// to fit a coin count.
constexpr std::int32_t MostPayMultiples = Constants::Values::VIPScoreBonusCoefficient * 5;
// With the factor of 25 the bound is 2147483647 / 25 = 85899345, rounded down. 25 times that is
// 2147483625, which fits; one coin more would give 2147483650, which does not.
constexpr std::int32_t MaxCoinAmount = std::numeric_limits<std::int32_t>::max() / MostPayMultiples;

// Empty when amount is a coin amount the tables may hold, else what is wrong with it.
std::optional<std::string> CoinAmountProblem(std::int32_t amount) {
  // Zero passes, so a stage may pay nothing and an upgrade may be free.
  if (amount < 0) return "must not be negative, found " + std::to_string(amount);
  if (amount > MaxCoinAmount) {
    return "must be at most " + std::to_string(MaxCoinAmount) +
           ", so that a VIP pay claimed five times over still fits a coin count; found " +
           std::to_string(amount);
  }
  return std::nullopt;
}

}  // namespace

// The name sets are kept by reference and by pointer, so they must outlive the validator. A null
// interiorTemplateNames turns off the lookups of interior names, but empty names are still
// refused.
MasterDataValidator::MasterDataValidator(std::filesystem::path file,
                                         const SkinTemplateNames& skinTemplateNames,
                                         const InteriorTemplateNames* interiorTemplateNames)
    : _file(std::move(file)),
      _skinTemplateNames(skinTemplateNames),
      _interiorTemplateNames(interiorTemplateNames) {}

void MasterDataValidator::Validate(const MasterData& masterData) const {
  ValidateStage(masterData.Stage());
  ValidateWallpaper(masterData.WallpaperUpdation());
  ValidateDecor(masterData.DecorUpdation());
  ValidateGoods(masterData.GoodsUpdation());
}

void MasterDataValidator::ValidateStage(const std::vector<StageMasterDataSchema>& stage) const {
  RequireNonEmptyTable("stage", stage.empty());
  int previousDay = 0;
  for (std::size_t position = 0; position < stage.size(); ++position) {
    ValidateStageRow(stage[position], position, previousDay);
    // The row has passed its checks by now, so the next row is compared with a valid day.
    previousDay = stage[position].Day();
  }
}

void MasterDataValidator::ValidateStageRow(const StageMasterDataSchema& row, std::size_t position,
                                           int previousDay) const {
  // Ids count from 1, unlike the levels of the upgrade tables, which count from 0: the row at
  // position 0 needs id 1.
  const int expectedId = static_cast<int>(position) + 1;
  if (row.ID() != expectedId) {
    Fail("stage", position, "id",
         "must equal the row's position " + std::to_string(expectedId) + ", found " +
             std::to_string(row.ID()));
  }
  // Several stages may share a day: days 1, 1, 2 pass, 1, 3 fails as a gap and 1, 2, 1 fails as
  // descending. The first row needs this rule of its own because previousDay starts at 0, which
  // would let day 0 through the two tests below.
  if (position == 0 && row.Day() != 1) Fail("stage", position, "day", "the first stage must be on day 1");
  if (row.Day() < previousDay) Fail("stage", position, "day", "days must ascend");
  if (row.Day() > previousDay + 1) Fail("stage", position, "day", "days must be consecutive");

  const std::optional<std::string_view> kind = Enums::MiniGameStateName(row.MiniGame());
  const std::string number = std::to_string(static_cast<std::int32_t>(row.MiniGame()));
  // This test comes before kind is dereferenced in the message further down.
  if (!kind) Fail("stage", position, "miniGame", "unknown mini-game number " + number);
  const MiniGames::MiniGameModule* module = MiniGames::MiniGameModuleTable::Find(row.MiniGame());
  // A kind with no module and a kind whose module cannot end a stage get the same error. Past this
  // point module is not null, since Fail does not return.
  if (!module || !module->canEndStage) {
    Fail("stage", position, "miniGame",
         "mini-game " + number + " (" + std::string(*kind) + ") has no manager that can end a stage");
  }
  // The module judges its own parameter text and returns the problem, or nothing when the text is
  // fine. A module without this check leaves the text unexamined.
  if (module->checkParameters) {
    if (const std::optional<std::string> problem =
            module->checkParameters(row.MiniGame(), *row.MiniGameParameters())) {
      Fail("stage", position, "miniGameParameters", *problem);
    }
  }

  // Each pay is paired with its authored field name, so that the error points at the very column:
  // 85899346 in the second one is reported as "pay2".
  const std::pair<std::string_view, int> pays[] = {
      {"pay1", row.Pay1()}, {"pay2", row.Pay2()}, {"pay3", row.Pay3()}};
  for (const auto& [field, pay] : pays) {
    if (const auto problem = CoinAmountProblem(pay)) Fail("stage", position, field, *problem);
  }

  const std::string& scanner = *row.RewardingScannerSkinName();
  const std::string& cart = *row.RewardingCartSkinName();
  // An empty name means that the stage rewards no such skin, so it is not looked up.
  if (!scanner.empty() && !_skinTemplateNames.Scanner.contains(scanner)) {
    Fail("stage", position, "rewardingScannerSkinName", "no scanner skin template named " + Quoted(scanner));
  }
  if (!cart.empty() && !_skinTemplateNames.Cart.contains(cart)) {
    Fail("stage", position, "rewardingCartSkinName", "no cart skin template named " + Quoted(cart));
  }
  // Reached once both names are known to have templates, so an unknown skin is reported ahead of a
  // double reward. The fault is put on the cart field, and the message names the scanner.
  if (!scanner.empty() && !cart.empty()) {
    Fail("stage", position, "rewardingCartSkinName",
         "a stage rewards at most one skin, and this one already rewards scanner " + Quoted(scanner));
  }
}

void MasterDataValidator::ValidateWallpaper(
    const std::vector<WallpaperUpdationMasterDataSchema>& rows) const {
  RequireNonEmptyTable("wallpaperUpdation", rows.empty());
  for (std::size_t position = 0; position < rows.size(); ++position) {
    const WallpaperUpdationMasterDataSchema& row = rows[position];
    ValidateLevelAndCost("wallpaperUpdation", position, row.Level, row.Cost);
    // The three empty-name tests run before the lookups, so an empty ceil is reported ahead of an
    // unknown wall.
    RequireName("wallpaperUpdation", position, "wall", row.Wall);
    RequireName("wallpaperUpdation", position, "floor", row.Floor);
    RequireName("wallpaperUpdation", position, "ceil", row.Ceil);
    if (_interiorTemplateNames) {
      RequireKnown("wallpaperUpdation", position, "wall", row.Wall, _interiorTemplateNames->Walls,
                   "wall material");
      RequireKnown("wallpaperUpdation", position, "floor", row.Floor, _interiorTemplateNames->Floors,
                   "floor material");
      RequireKnown("wallpaperUpdation", position, "ceil", row.Ceil, _interiorTemplateNames->Ceilings,
                   "ceiling material");
    }
  }
}

void MasterDataValidator::ValidateDecor(const std::vector<DecorUpdationMasterDataSchema>& rows) const {
  RequireNonEmptyTable("decorUpdation", rows.empty());
  for (std::size_t position = 0; position < rows.size(); ++position) {
    const DecorUpdationMasterDataSchema& row = rows[position];
    ValidateLevelAndCost("decorUpdation", position, row.Level, row.Cost);
    for (const auto& column : DecorUpdationMasterDataSchema::Columns) {
      const std::string field = MasterDataRowReader::FieldNameOf(column.Name);
      RequireName("decorUpdation", position, field, row.*column.Member);
      // Skips just the lookup for this column; the loop still goes on to test the remaining
      // columns for empty names.
      if (!_interiorTemplateNames) continue;
      static const InteriorTemplateNames::Names none;
      // Decor is keyed by the property name as it stands in Columns, not by the authored field
      // name with its small first letter.
      const auto known = _interiorTemplateNames->Decor.find(column.Name);
      // A column that has no entry in Decor is checked against the empty set, so whatever it names
      // is refused instead of being let through.
      RequireKnown("decorUpdation", position, field, row.*column.Member,
                   known == _interiorTemplateNames->Decor.end() ? none : known->second,
                   "decoration template");
    }
  }
}

void MasterDataValidator::ValidateGoods(const std::vector<GoodsUpdationMasterDataSchema>& rows) const {
  RequireNonEmptyTable("goodsUpdation", rows.empty());
  for (std::size_t position = 0; position < rows.size(); ++position) {
    const GoodsUpdationMasterDataSchema& row = rows[position];
    ValidateLevelAndCost("goodsUpdation", position, row.Level, row.Cost);
    RequireName("goodsUpdation", position, "shelfMaterial", row.ShelfMaterial);
    if (_interiorTemplateNames) {
      RequireKnown("goodsUpdation", position, "shelfMaterial", row.ShelfMaterial,
                   _interiorTemplateNames->ShelfMaterials, "shelf material");
    }
    for (const auto& column : Attributes::ShelfAttribute<GoodsUpdationMasterDataSchema>::Columns) {
      const std::string field = MasterDataRowReader::FieldNameOf(column.Name);
      RequireName("goodsUpdation", position, field, column.Read(row));
      // All shelf columns share the one set Shelves, where the decor table has a set per column. A
      // shelf template known for one column is therefore accepted in the others too.
      if (_interiorTemplateNames) {
        RequireKnown("goodsUpdation", position, field, column.Read(row), _interiorTemplateNames->Shelves,
                     "shelf template");
      }
    }
  }
}

void MasterDataValidator::ValidateLevelAndCost(std::string_view table, std::size_t position, int level,
                                               int cost) const {
  // Levels count from 0, so a table whose first row has level 1 fails at once. The rule also
  // excludes gaps and duplicates, which makes a level usable as the index of its row.
  if (level != static_cast<int>(position)) {
    Fail(table, position, "level",
         "must equal the row's level position " + std::to_string(position) + ", found " +
             std::to_string(level));
  }
  if (const auto problem = CoinAmountProblem(cost)) Fail(table, position, "cost", *problem);
}

void MasterDataValidator::RequireName(std::string_view table, std::size_t position, std::string_view field,
                                      const std::string& value) const {
  // When no interior names are given, this is the only test a template or material name gets.
  if (value.empty()) Fail(table, position, field, "must name a template or material, found an empty text");
}

// The caller decides whether lookups apply and which set to search; this method does not look at
// _interiorTemplateNames. The text in what completes the message, as in "no wall material named
// ...".
void MasterDataValidator::RequireKnown(std::string_view table, std::size_t position, std::string_view field,
                                       const std::string& value, const InteriorTemplateNames::Names& known,
                                       std::string_view what) const {
  if (!known.contains(value))
    Fail(table, position, field, "no " + std::string(what) + " named " + Quoted(value));
}

void MasterDataValidator::RequireNonEmptyTable(std::string_view table, bool empty) const {
  // With no row to point at, the row is left empty and the table's name takes the place of the
  // field, giving a message such as: field "stage": the table must have at least one row.
  if (empty) throw MasterDataError(_file, "", table, "the table must have at least one row");
}

void MasterDataValidator::Fail(std::string_view table, std::size_t position, std::string_view field,
                               std::string_view problem) const {
  // Positions count from 0 and row names from 1, so position 2 of the stage table is reported as
  // "stage row 3". This is the form MasterDataRowName gives, so reading and validation name a row
  // alike.
  throw MasterDataError(_file, std::string(table) + " row " + std::to_string(position + 1), field, problem);
}

}  // namespace Brindle::Schemas
