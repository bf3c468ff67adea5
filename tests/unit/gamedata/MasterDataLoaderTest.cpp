/*
 * Drives the master data loader with JSON files written to a temporary folder, then with the
 * authored data. Helpers build one small group that passes the checks; a fault case changes it,
 * writes it out and compares the error, which begins with the file, row and field. The base group
 * therefore has to stay valid, or the cases would report its fault instead of their own. The last
 * section also hands the loader the known template names and expects a name outside them to be
 * reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameDataScene.h"
#include "game/MiniGames/MiniGameModuleTable.h"
#include "game/Schemas/DecorUpdationMasterDataSchema.h"
#include "game/Schemas/GoodsUpdationMasterDataSchema.h"
#include "game/Schemas/InteriorTemplateNames.h"
#include "game/Schemas/MasterDataError.h"
#include "game/Schemas/MasterDataLoader.h"
#include "game/Schemas/MasterDataRowReader.h"
#include "support/GameSkinNames.h"
#include "support/TempDir.h"

namespace gamedata {
namespace {

using Brindle::Enums::MiniGameStateType;
using Brindle::Schemas::MasterDataError;
using Brindle::Schemas::MasterDataLoader;
using Brindle::Schemas::SkinTemplateNames;
using nlohmann::json;

// The item count travels as text inside miniGameParameters, not as a number. By default a row
// rewards no skin, which an empty string expresses; the two skin fields must still be present.
json StageRow(int id, int day, int miniGame, const std::string& parameters, const std::string& scanner = "",
              const std::string& cart = "") {
  return {{"id", id},
          {"day", day},
          {"miniGame", miniGame},
          {"miniGameParameters", parameters},
          {"pay1", 10},
          {"pay2", 20},
          {"pay3", 30},
          {"rewardingScannerSkinName", scanner},
          {"rewardingCartSkinName", cart}};
}

json DecorRow(int level, int cost) {
  json row = {{"level", level}, {"cost", cost}};
  // The loader rejects both missing and unknown fields, so this list has to match the decor schema
  // column for column. The "Basic" suffix is a convention shared with ValidGroupInteriorNames,
  // which builds the same names from the schema; change both together.
  for (const char* column :
       {"dustBox", "boards", "pennantsAndPictures", "clock", "lights", "flagsAndFans", "plants",
        "arcadeGames1", "arcadeGames2", "arcadeGames3", "arcadeGames4", "arcadeGames5", "billiards",
        "animals", "stands", "benches", "tablesAndChairs1", "tablesAndChairs2", "tablesAndChairs3"}) {
    row[column] = std::string(column) + "Basic";
  }
  return row;
}

json GoodsRow(int level, int cost) {
  json row = {{"level", level}, {"cost", cost}, {"shelfMaterial", "ShelfPaintWhite"}};
  // Each shelf column gets a name of its own, so a loader that mixed up two columns would show it,
  // as the check of Trolleys453 does for one of them.
  for (const char* column :
       {"s11",       "s12",       "s13",       "s21",      "s22",      "s23",         "s31",
        "s32",       "s33",       "s41",       "s42",      "s43",      "s51",         "s52",
        "s53",       "v61A",      "v61B",      "v62A",     "v62B",     "v63A",        "v63B",
        "frozen231", "meats451A", "meats451B", "fish452A", "fish452B", "trolleys453", "wall"}) {
    row[column] = std::string("Shelf_") + column;
  }
  return row;
}

// A small group that passes every check.
json ValidGroup() {
  // Stage ids count from 1 and upgrade levels from 0. The four stages spread over two days and
  // cover a plain count, a VIP stage, an empty count with a scanner reward, and a count padded
  // with spaces with a cart reward. The JSON library turns a braced list into an object when each
  // element is a pair starting with a string, and into an array otherwise, so the outer braces
  // give an object and the tables arrays.
  return {
      {"name", "MasterDataT"},
      {"stage",
       {StageRow(1, 1, 1001, "5"), StageRow(2, 1, 1002, "8"), StageRow(3, 2, 1001, "", "ScannerBlue"),
        StageRow(4, 2, 1001, " 12 ", "", "CartRed")}},
      {"wallpaperUpdation",
       {{{"level", 0},
         {"cost", 0},
         {"wall", "WallPlaster"},
         {"floor", "FloorConcrete"},
         {"ceil", "CeilPanels"}},
        {{"level", 1}, {"cost", 100}, {"wall", "WallBrick"}, {"floor", "FloorWood"}, {"ceil", "CeilBeams"}}}},
      {"decorUpdation", {DecorRow(0, 0), DecorRow(1, 50)}},
      {"goodsUpdation", {GoodsRow(0, 0), GoodsRow(1, 80)}}};
}

// Starts with an empty temporary folder; a test that needs files has to write them before it
// loads. The loader is given the parent folder and looks in masterdata below it.
class MasterDataLoaderTest : public ::testing::Test {
 protected:
  std::filesystem::path Folder() const { return data.Path() / "masterdata"; }
  std::filesystem::path GroupFile() const { return Folder() / "MasterDataT.json"; }

  void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and the loader sees it complete. Opening also truncates, which lets a test replace a file it
    // wrote earlier.
    std::ofstream(file) << text;
  }
  // The group goes to MasterDataT.json whatever its own name field says, which is how the
  // WrongGroupName case makes the two disagree. The default list names that one file with weight
  // 1.
  void WriteFiles(const json& group,
                  const json& groups = json::array({{{"weight", 1}, {"masterData", "MasterDataT"}}})) {
    Write(Folder() / "groups.json", groups.dump(2));
    Write(GroupFile(), group.dump(2));
  }
  // The message of the error that loading raises, or "" when it loads.
  std::string LoadError() {
    // Catches just the loader's own error type; another exception would escape and fail the test
    // rather than pass for a reported fault.
    try {
      MasterDataLoader::Load(data.Path(), testsupport::GameSkinNames());
    } catch (const MasterDataError& error) {
      return error.what();
    }
    return "";
  }

  testsupport::TempDir data;
};

TEST_F(MasterDataLoaderTest, AValidGroupLoadsWithItsRowsInOrder) {
  WriteFiles(ValidGroup());
  const auto groups = MasterDataLoader::Load(data.Path(), testsupport::GameSkinNames());
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].Weight, 1.0f);
  const auto& group = *groups[0].MasterData;
  EXPECT_EQ(group.Name(), "MasterDataT");
  ASSERT_EQ(group.Stage().size(), 4u);
  EXPECT_EQ(group.Stage()[1].MiniGame(), MiniGameStateType::ScanningVIP);
  EXPECT_EQ(group.Stage()[2].RewardingScannerSkinName(), "ScannerBlue");
  // The text is kept as written, spaces included, although the range check reads it as 12.
  EXPECT_EQ(group.Stage()[3].MiniGameParameters(), " 12 ");
  EXPECT_EQ(group.Stage()[1].Pay3(), 30);
  EXPECT_EQ(group.WallpaperUpdation()[1].Floor, "FloorWood");
  EXPECT_EQ(group.DecorUpdation()[1].TablesAndChairs3, "tablesAndChairs3Basic");
  EXPECT_EQ(group.GoodsUpdation()[1].Trolleys453, "Shelf_trolleys453");
  EXPECT_EQ(group.GoodsUpdation()[1].Cost, 80);
}

TEST_F(MasterDataLoaderTest, PaysAndCostsUpToTheGrantBoundLoad) {
  json group = ValidGroup();
  // The bound comes from 25 claims in an int: 85899345 * 25 = 2147483625 still fits below
  // 2147483647, while one more per claim gives 2147483650 and does not.
  group["stage"][1]["pay3"] = 85899345;  // a VIP stage: five times that, claimed five times, still fits
  group["goodsUpdation"][1]["cost"] = 85899345;
  WriteFiles(group);
  EXPECT_EQ(LoadError(), "");
}

// One fault: breakGroup edits the valid group in place, and name becomes part of the test's name,
// so it must be unique and free of spaces.
struct BrokenCase {
  std::string name;
  std::function<void(json&)> breakGroup;
  std::string where;    // what follows the file name: row and field
  std::string problem;  // part of the text that follows
};

class BrokenGroupTest : public MasterDataLoaderTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenGroupTest, TheFirstFaultIsNamedByFileRowAndField) {
  json group = ValidGroup();
  GetParam().breakGroup(group);
  WriteFiles(group);
  const std::string message = LoadError();
  // The place is compared as a prefix, so an error for an earlier row or another field fails here,
  // while the wording needs to match just in part. The last check keeps the message on a single
  // line.
  EXPECT_THAT(message, testing::StartsWith(GroupFile().string() + ": " + GetParam().where));
  EXPECT_THAT(message, testing::HasSubstr(GetParam().problem));
  EXPECT_EQ(message.find('\n'), std::string::npos) << message;
}

// Messages count rows from 1 while the edits index from 0, so a change to g["stage"][1] is
// reported as "stage row 2". A fault of a whole table names the field without a row. An edit may
// upset more than one rule, and then the earliest row is expected: DaySkipped makes the days 1, 1,
// 3, 2, and row 3 is reported although row 4 steps back.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenGroupTest,
    ::testing::Values(
        BrokenCase{"PayAsText", [](json& g) { g["stage"][1]["pay1"] = "10"; }, "stage row 2: field \"pay1\"",
                   "must be an integer, found \"10\""},
        BrokenCase{"PayAsFraction", [](json& g) { g["stage"][1]["pay2"] = 2.5; },
                   "stage row 2: field \"pay2\"", "must be an integer"},
        BrokenCase{"PayOutOfRange", [](json& g) { g["stage"][0]["pay1"] = 3000000000LL; },
                   "stage row 1: field \"pay1\"", "out of range"},
        BrokenCase{"NameAsNumber", [](json& g) { g["wallpaperUpdation"][0]["wall"] = 4; },
                   "wallpaperUpdation row 1: field \"wall\"", "must be a string"},
        BrokenCase{"MissingField", [](json& g) { g["stage"][0].erase("day"); }, "stage row 1: field \"day\"",
                   "missing"},
        BrokenCase{"MisspeltField", [](json& g) { g["stage"][2]["pya1"] = 5; }, "stage row 3: field \"pya1\"",
                   "unknown field"},
        BrokenCase{"RowNotAnObject", [](json& g) { g["stage"][1] = 5; }, "stage row 2:", "must be an object"},
        BrokenCase{"TableNotAnArray", [](json& g) { g["goodsUpdation"] = "none"; }, "field \"goodsUpdation\"",
                   "must be an array"},
        BrokenCase{"WrongGroupName", [](json& g) { g["name"] = "MasterDataZ"; }, "field \"name\"",
                   "must be the group's name \"MasterDataT\""},
        BrokenCase{"IdOffPosition", [](json& g) { g["stage"][2]["id"] = 4; }, "stage row 3: field \"id\"",
                   "must equal the row's position 3, found 4"},
        BrokenCase{"FirstDayNotOne", [](json& g) { g["stage"][0]["day"] = 2; }, "stage row 1: field \"day\"",
                   "the first stage must be on day 1"},
        BrokenCase{"DaySkipped", [](json& g) { g["stage"][2]["day"] = 3; }, "stage row 3: field \"day\"",
                   "days must be consecutive"},
        BrokenCase{"DayBackwards",
                   [](json& g) {
                     // Two edits are needed. The valid days are 1, 1, 2, 2, and putting only row 3
                     // back to 1 gives 1, 1, 1, 2, which still ascends. Raising row 2 first gives
                     // 1, 2, 1, 2, so row 3 goes backwards.
                     g["stage"][1]["day"] = 2;
                     g["stage"][2]["day"] = 1;
                   },
                   "stage row 3: field \"day\"", "days must ascend"},
        BrokenCase{"UnknownMiniGame", [](json& g) { g["stage"][1]["miniGame"] = 1234; },
                   "stage row 2: field \"miniGame\"", "unknown mini-game number 1234"},
        BrokenCase{"ItemCountZero", [](json& g) { g["stage"][0]["miniGameParameters"] = "0"; },
                   "stage row 1: field \"miniGameParameters\"", "an integer from 1 to 1000, found \"0\""},
        BrokenCase{"ItemCountTooLarge", [](json& g) { g["stage"][0]["miniGameParameters"] = "1001"; },
                   "stage row 1: field \"miniGameParameters\"", "from 1 to 1000"},
        BrokenCase{"ItemCountNegative", [](json& g) { g["stage"][0]["miniGameParameters"] = "-3"; },
                   "stage row 1: field \"miniGameParameters\"", "from 1 to 1000"},
        BrokenCase{"ItemCountNotANumber", [](json& g) { g["stage"][0]["miniGameParameters"] = "ten"; },
                   "stage row 1: field \"miniGameParameters\"", "from 1 to 1000"},
        BrokenCase{"ItemCountBlank", [](json& g) { g["stage"][0]["miniGameParameters"] = "  "; },
                   "stage row 1: field \"miniGameParameters\"", "from 1 to 1000"},
        BrokenCase{"NegativePay", [](json& g) { g["stage"][3]["pay3"] = -5; }, "stage row 4: field \"pay3\"",
                   "must not be negative"},
        // 85,899,346 claimed 25 times over (VIP, then the claim ad) passes the int range.
        BrokenCase{"PayTooLargeForOneGrant", [](json& g) { g["stage"][2]["pay2"] = 85899346; },
                   "stage row 3: field \"pay2\"", "at most 85899345"},
        BrokenCase{"CostTooLarge", [](json& g) { g["wallpaperUpdation"][1]["cost"] = 2000000000; },
                   "wallpaperUpdation row 2: field \"cost\"", "at most 85899345"},
        BrokenCase{"UnknownScannerSkin",
                   [](json& g) { g["stage"][2]["rewardingScannerSkinName"] = "ScannerPink"; },
                   "stage row 3: field \"rewardingScannerSkinName\"",
                   "no scanner skin template named \"ScannerPink\""},
        BrokenCase{"CartNameAsScanner",
                   [](json& g) { g["stage"][2]["rewardingScannerSkinName"] = "CartRed"; },
                   "stage row 3: field \"rewardingScannerSkinName\"", "no scanner skin template"},
        BrokenCase{"UnknownCartSkin", [](json& g) { g["stage"][3]["rewardingCartSkinName"] = "CartSquare"; },
                   "stage row 4: field \"rewardingCartSkinName\"",
                   "no cart skin template named \"CartSquare\""},
        BrokenCase{"TwoSkinsInOneStage",
                   [](json& g) { g["stage"][3]["rewardingScannerSkinName"] = "ScannerGold"; },
                   "stage row 4: field \"rewardingCartSkinName\"", "at most one skin"},
        BrokenCase{"EmptyStageTable", [](json& g) { g["stage"] = json::array(); }, "field \"stage\"",
                   "at least one row"},
        BrokenCase{"EmptyDecorTable", [](json& g) { g["decorUpdation"] = json::array(); },
                   "field \"decorUpdation\"", "at least one row"},
        BrokenCase{"LevelOffPosition", [](json& g) { g["decorUpdation"][1]["level"] = 5; },
                   "decorUpdation row 2: field \"level\"", "level position 1, found 5"},
        BrokenCase{"NegativeCost", [](json& g) { g["goodsUpdation"][1]["cost"] = -1; },
                   "goodsUpdation row 2: field \"cost\"", "must not be negative"},
        BrokenCase{"EmptyMaterial", [](json& g) { g["wallpaperUpdation"][1]["ceil"] = ""; },
                   "wallpaperUpdation row 2: field \"ceil\"", "empty"},
        BrokenCase{"EmptyDecoration", [](json& g) { g["decorUpdation"][0]["clock"] = ""; },
                   "decorUpdation row 1: field \"clock\"", "empty"},
        BrokenCase{"EmptyShelf", [](json& g) { g["goodsUpdation"][1]["frozen231"] = ""; },
                   "goodsUpdation row 2: field \"frozen231\"", "empty"},
        BrokenCase{"EmptyShelfMaterial", [](json& g) { g["goodsUpdation"][0]["shelfMaterial"] = ""; },
                   "goodsUpdation row 1: field \"shelfMaterial\"", "empty"}),
    [](const auto& info) { return info.param.name; });

// Every kind in the game can end a stage now, so a placeholder module that cannot stands in for one.
TEST_F(MasterDataLoaderTest, AKindWhoseOnlyManagerCannotEndAStageIsNamed) {
  json group = ValidGroup();
  group["stage"][1]["miniGame"] = 1201;
  WriteFiles(group);
  Brindle::MiniGames::MiniGameModule placeholder;
  placeholder.name = "Wiping placeholder";
  placeholder.kinds = {Brindle::Enums::MiniGameStateType::Wiping};
  placeholder.canEndStage = false;
  // Needs a named variable: an unnamed temporary would be destroyed before LoadError runs. A
  // registered module that cannot end a stage does not count, so the message says the kind has no
  // manager.
  const Brindle::MiniGames::MiniGameModuleTable::ScopedModule scoped(placeholder);
  const std::string message = LoadError();
  EXPECT_THAT(message, testing::StartsWith(GroupFile().string() + ": stage row 2: field \"miniGame\""));
  EXPECT_THAT(message, testing::HasSubstr("mini-game 1201 (Wiping) has no manager"));
}

TEST_F(MasterDataLoaderTest, ItemCountsWithinRangeLoad) {
  // Both ends of the range load, as do a plus sign and surrounding spaces. The empty string means
  // no count and is accepted, whereas a string of spaces alone is a fault, as ItemCountBlank
  // shows.
  for (const char* count : {"", "1", "1000", "+7", " 12 "}) {
    json group = ValidGroup();
    group["stage"][0]["miniGameParameters"] = count;
    WriteFiles(group);
    EXPECT_EQ(LoadError(), "") << '"' << count << '"';
  }
}

TEST_F(MasterDataLoaderTest, AFileThatIsNotJsonIsNamedWithThePlaceOfTheFault) {
  WriteFiles(ValidGroup());
  Write(GroupFile(), "{\n  \"name\": \"MasterDataT\",\n  \"stage\": [\n");
  const std::string message = LoadError();
  EXPECT_THAT(message, testing::StartsWith(GroupFile().string() + ": invalid JSON"));
  EXPECT_THAT(message, testing::HasSubstr("line 4"));
}

// Holds a whole group list instead of an edit, since the lists are short. An empty where means the
// fault belongs to the list itself and has no row.
struct BrokenGroupsCase {
  std::string name;
  json groups;
  std::string where;
  std::string problem;
};

class BrokenGroupListTest : public MasterDataLoaderTest,
                            public ::testing::WithParamInterface<BrokenGroupsCase> {};

TEST_P(BrokenGroupListTest, TheGroupListIsCheckedToo) {
  // The group file is written in its valid form, so an error can come only from the list under
  // test.
  WriteFiles(ValidGroup(), GetParam().groups);
  const std::string message = LoadError();
  EXPECT_THAT(message, testing::StartsWith((Folder() / "groups.json").string() + ": " + GetParam().where));
  EXPECT_THAT(message, testing::HasSubstr(GetParam().problem));
}

// The lists are spelled with json::array because plain braces could turn a short list into
// something else. PathAsName fails on the form of the name, although a file of that base name
// exists; MissingFile names a group that was not written; ListedTwice is reported at the second
// entry.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenGroupListTest,
    ::testing::Values(
        BrokenGroupsCase{"NotAList", json::object(), "", "must be an array of groups"},
        BrokenGroupsCase{"Empty", json::array(), "", "at least one group"},
        BrokenGroupsCase{"ZeroWeight", json::array({{{"weight", 0}, {"masterData", "MasterDataT"}}}),
                         "group row 1: field \"weight\"", "greater than 0"},
        BrokenGroupsCase{"WeightAsText", json::array({{{"weight", "1"}, {"masterData", "MasterDataT"}}}),
                         "group row 1: field \"weight\"", "must be a number"},
        BrokenGroupsCase{"MissingFile",
                         json::array({{{"weight", 1}, {"masterData", "MasterDataT"}},
                                      {{"weight", 1}, {"masterData", "MasterDataQ"}}}),
                         "group row 2: field \"masterData\"", "no file"},
        BrokenGroupsCase{"PathAsName", json::array({{{"weight", 1}, {"masterData", "../MasterDataT"}}}),
                         "group row 1: field \"masterData\"", "plain file name"},
        BrokenGroupsCase{"ListedTwice",
                         json::array({{{"weight", 1}, {"masterData", "MasterDataT"}},
                                      {{"weight", 2}, {"masterData", "MasterDataT"}}}),
                         "group row 2: field \"masterData\"", "listed twice"}),
    [](const auto& info) { return info.param.name; });

TEST_F(MasterDataLoaderTest, AMissingGroupListIsNamed) {
  EXPECT_THAT(LoadError(), testing::StartsWith((Folder() / "groups.json").string() + ": cannot be read"));
}

// The authored data: three groups of equal weight, each a full game.
TEST(AuthoredMasterDataTest, LoadsAndMeetsTheAuthoringRules) {
  const auto& groups = AuthoredGroups();
  std::vector<std::string> names;
  for (const auto& group : groups) names.push_back(group.MasterData->Name());
  EXPECT_THAT(names, testing::ElementsAre("MasterDataM", "MasterDataN", "MasterDataO"));
  std::set<std::string> rewardedScanners, rewardedCarts;
  // Each group adds its whole list of VIP stages and of first pays. Equal lists collapse into one
  // entry, so a size of 3 after the loop proves that no two groups share a pattern.
  std::set<std::vector<int>> vipPatterns, payPatterns;
  for (const auto& [weight, group] : groups) {
    SCOPED_TRACE(group->Name());
    EXPECT_EQ(weight, 1.0f);
    const auto& stages = group->Stage();
    // Stops here when the table is short, because the first two stages are indexed directly
    // further down.
    ASSERT_GE(stages.size(), 60u);
    EXPECT_GE(stages.back().Day(), 15);
    EXPECT_EQ(stages[0].MiniGame(), MiniGameStateType::Scanning);
    EXPECT_EQ(stages[0].MiniGameParameters(), "5");
    // Starting from 0 puts the first skin under the same spacing rule as the later ones: it has to
    // come on one of stages 5 to 8.
    int lastSkinStage = 0;
    std::vector<int> vips, pays;
    for (const auto& stage : stages) {
      pays.push_back(stage.Pay1());
      const bool checkout = stage.MiniGame() == MiniGameStateType::Scanning ||
                            stage.MiniGame() == MiniGameStateType::ScanningVIP;
      if (stage.ID() > 1 && checkout) {
        // Stage 1 is left out because its count is fixed at 5 above. The conversion throws on an
        // empty string, so later checkout stages in the authored data must state a count, although
        // the loader would accept them without one.
        const int items = std::stoi(*stage.MiniGameParameters());
        EXPECT_GE(items, 8) << "stage " << stage.ID();
        EXPECT_LE(items, 15) << "stage " << stage.ID();
      }
      if (stage.ID() > 1) {
        // IDs count from 1, so the previous stage sits at index ID - 2: stage 2 is compared with
        // stages[0]. Equal pays pass.
        EXPECT_GE(stage.Pay1(), stages[static_cast<std::size_t>(stage.ID() - 2)].Pay1()) << "pays rise";
      }
      EXPECT_LE(stage.Pay1(), stage.Pay2());
      EXPECT_LE(stage.Pay2(), stage.Pay3());
      if (stage.IsVIP()) vips.push_back(stage.ID());
      const std::string& scanner = *stage.RewardingScannerSkinName();
      const std::string& cart = *stage.RewardingCartSkinName();
      if (!scanner.empty() || !cart.empty()) {
        EXPECT_GE(stage.ID() - lastSkinStage, 5) << "stage " << stage.ID();
        EXPECT_LE(stage.ID() - lastSkinStage, 8) << "stage " << stage.ID();
        lastSkinStage = stage.ID();
        if (!scanner.empty()) rewardedScanners.insert(scanner);
        if (!cart.empty()) rewardedCarts.insert(cart);
      }
    }
    EXPECT_GE(static_cast<int>(stages.size()) - lastSkinStage, 0);
    // A table of 60 stages needs its last skin on stage 52 or later, since 60 - 52 = 8.
    EXPECT_LE(static_cast<int>(stages.size()) - lastSkinStage, 8) << "skins keep coming to the end";
    EXPECT_GE(vips.size(), 3u);
    vipPatterns.insert(vips);
    payPatterns.insert(pays);

    // The row of level 0 counts too, so 9 rows offer 8 upgrades and 16 rows offer 15.
    ASSERT_GE(group->WallpaperUpdation().size(), 9u);
    ASSERT_GE(group->DecorUpdation().size(), 16u);
    ASSERT_GE(group->GoodsUpdation().size(), 16u);
    // Compares from level 2 against level 1 onwards, because level 0 is where a track starts and
    // its cost is not part of the rise. Equal neighbours fail. The parameter is generic since the
    // three tables have different row types that share a Cost field.
    const auto rising = [](const auto& rows) {
      for (std::size_t level = 2; level < rows.size(); ++level) {
        if (rows[level].Cost <= rows[level - 1].Cost) return false;
      }
      return true;
    };
    EXPECT_TRUE(rising(group->WallpaperUpdation()));
    EXPECT_TRUE(rising(group->DecorUpdation()));
    EXPECT_TRUE(rising(group->GoodsUpdation()));
    // The first upgrade is affordable after two stages with two stars.
    const int cheapest = std::min(
        {group->WallpaperUpdation()[1].Cost, group->DecorUpdation()[1].Cost, group->GoodsUpdation()[1].Cost});
    // These two checks form a window for the cheapest first upgrade. If both opening stages paid
    // 10, 20 and 30, it would have to cost from 11 to 40.
    EXPECT_LE(cheapest, stages[0].Pay2() + stages[1].Pay2());
    EXPECT_GT(cheapest, stages[0].Pay1()) << "but not after a single one-star stage";
  }
  EXPECT_EQ(vipPatterns.size(), 3u) << "the groups pace their VIP stages differently";
  EXPECT_EQ(payPatterns.size(), 3u) << "the groups pay differently";
  const SkinTemplateNames authored = testsupport::GameSkinNames();
  std::set<std::string> scanners(authored.Scanner.begin(), authored.Scanner.end());
  std::set<std::string> carts(authored.Cart.begin(), authored.Cart.end());
  // These two skins are expected never to be a reward. They leave the sets before the comparison,
  // so a group that did reward one of them would fail it, as would a skin that no group rewards.
  scanners.erase("ScannerNormal");
  carts.erase("Cart0");
  EXPECT_GE(scanners.size(), 5u);
  EXPECT_GE(carts.size(), 5u);
  EXPECT_EQ(rewardedScanners, scanners) << "every authored scanner is rewarded somewhere";
  EXPECT_EQ(rewardedCarts, carts) << "every authored cart is rewarded somewhere";
}

}  // namespace
}  // namespace gamedata

namespace gamedata {
namespace {

// The names of everything ValidGroup's upgrade tables show, as the store would list them.
Brindle::Schemas::InteriorTemplateNames ValidGroupInteriorNames() {
  Brindle::Schemas::InteriorTemplateNames names;
  // The names come from the schema's columns, while the rows in DecorRow are listed by hand, so a
  // new column has to be added there as well. Names are kept per column, which is what lets the
  // loader refuse an existing decoration in the wrong category.
  for (const auto& column : Brindle::Schemas::DecorUpdationMasterDataSchema::Columns) {
    const std::string field = Brindle::Schemas::MasterDataRowReader::FieldNameOf(column.Name);
    names.Decor[std::string(column.Name)] = {field + "Basic"};
  }
  // Shelf names go into one set with no split by column. The prefix has to match the one used in
  // GoodsRow.
  for (const auto& column :
       Brindle::Attributes::ShelfAttribute<Brindle::Schemas::GoodsUpdationMasterDataSchema>::Columns) {
    names.Shelves.insert("Shelf_" + Brindle::Schemas::MasterDataRowReader::FieldNameOf(column.Name));
  }
  // These repeat the literals of ValidGroup and GoodsRow; a material renamed there must be renamed
  // here too.
  names.Walls = {"WallPlaster", "WallBrick"};
  names.Floors = {"FloorConcrete", "FloorWood"};
  names.Ceilings = {"CeilPanels", "CeilBeams"};
  names.ShelfMaterials = {"ShelfPaintWhite"};
  return names;
}

// Like BrokenCase, but breakGroup may change only a name to another non-empty one, because the
// group must still load when no names are supplied.
struct UnknownNameCase {
  std::string name;
  std::function<void(json&)> breakGroup;
  std::string where;
  std::string problem;
};

class InteriorNamesTest : public MasterDataLoaderTest, public ::testing::WithParamInterface<UnknownNameCase> {
 protected:
  std::string LoadErrorWithNames() {
    const auto names = ValidGroupInteriorNames();
    try {
      // The third argument is optional and passed by address; leaving it out, as LoadError does,
      // switches the name checks off.
      MasterDataLoader::Load(data.Path(), testsupport::GameSkinNames(), &names);
    } catch (const MasterDataError& error) {
      return error.what();
    }
    return "";
  }
};

// A plain test on a parameterised fixture, which works as long as it does not call GetParam. It
// proves that the untouched group passes with the names supplied, so the failures below come from
// the edits alone.
TEST_F(InteriorNamesTest, NamesTheStoreHasLoad) {
  WriteFiles(ValidGroup());
  EXPECT_EQ(LoadErrorWithNames(), "");
}

TEST_P(InteriorNamesTest, ANameTheStoreLacksIsNamedWithItsPlace) {
  json group = ValidGroup();
  GetParam().breakGroup(group);
  WriteFiles(group);
  // Shows first that the edit breaks no other rule, so the second load can fail on the name alone.
  EXPECT_EQ(LoadError(), "") << "without the store's names nothing is checked";
  const std::string message = LoadErrorWithNames();
  EXPECT_THAT(message, testing::StartsWith(GroupFile().string() + ": " + GetParam().where));
  EXPECT_THAT(message, testing::HasSubstr(GetParam().problem));
}

// In DecorationOfAnotherCategory the name "plantsBasic" does exist, but for the plants column, so
// using it for the clock is reported like an unknown name. The other cases use names that appear
// in none of the sets.
INSTANTIATE_TEST_SUITE_P(
    Faults, InteriorNamesTest,
    ::testing::Values(
        UnknownNameCase{"UnknownDecoration", [](json& g) { g["decorUpdation"][1]["clock"] = "ClockCuckoo"; },
                        "decorUpdation row 2: field \"clock\"",
                        "no decoration template named \"ClockCuckoo\""},
        UnknownNameCase{
            "DecorationOfAnotherCategory", [](json& g) { g["decorUpdation"][0]["clock"] = "plantsBasic"; },
            "decorUpdation row 1: field \"clock\"", "no decoration template named \"plantsBasic\""},
        UnknownNameCase{"UnknownShelf", [](json& g) { g["goodsUpdation"][1]["s23"] = "ShelfFloating"; },
                        "goodsUpdation row 2: field \"s23\"", "no shelf template named \"ShelfFloating\""},
        UnknownNameCase{"UnknownShelfMaterial",
                        [](json& g) { g["goodsUpdation"][0]["shelfMaterial"] = "Chrome"; },
                        "goodsUpdation row 1: field \"shelfMaterial\"", "no shelf material named \"Chrome\""},
        UnknownNameCase{"UnknownWall", [](json& g) { g["wallpaperUpdation"][1]["wall"] = "WallGlass"; },
                        "wallpaperUpdation row 2: field \"wall\"", "no wall material named \"WallGlass\""},
        UnknownNameCase{"UnknownFloor", [](json& g) { g["wallpaperUpdation"][0]["floor"] = "FloorIce"; },
                        "wallpaperUpdation row 1: field \"floor\"", "no floor material named \"FloorIce\""},
        UnknownNameCase{"UnknownCeiling", [](json& g) { g["wallpaperUpdation"][1]["ceil"] = "CeilSky"; },
                        "wallpaperUpdation row 2: field \"ceil\"", "no ceiling material named \"CeilSky\""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace gamedata
