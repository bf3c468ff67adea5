/*
 * Plays the matching and aligning stages of the three groups and checks how they end.
 * Parameterised suites share KindRow: one checks a single win and its pay, one checks the win rate
 * over ten seeds, and one sends random input. They hand the playing to the helpers of the
 * integration namespace and add what is particular to a kind. A last test damages a copy of the
 * data and expects the launch to be refused with a precise message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "StagePlayback.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {

using testsupport::RunProcess;

struct KindRow {
  std::string kind;
  std::string group;
  int stage;
};

// GoogleTest finds this by the argument's type and uses it to describe the row in its output, so
// it must stay in the namespace of KindRow.
void PrintTo(const KindRow& row, std::ostream* out) {
  *out << row.kind << " " << row.group << " stage " << row.stage;
}

class MatchingAligningStagesTest : public testing::TestWithParam<KindRow> {};

TEST_P(MatchingAligningStagesTest, TheBotWinsAndTheReportShowsTheKindStarsAndPay) {
  const int stars =
      integration::ExpectAVictoryPaidForItsStars(GetParam().group, GetParam().stage, GetParam().kind);
  // Full stars are required of matching alone; for aligning, the helper's own checks have to do.
  if (GetParam().kind == "Matching") {
    EXPECT_EQ(stars, 3);
  }
}

// The early and late rows of both kinds in each group; each group's late aligning row names a slot count.
INSTANTIATE_TEST_SUITE_P(
    Rows, MatchingAligningStagesTest,
    testing::Values(KindRow{"Matching", "MasterDataM", 26}, KindRow{"Matching", "MasterDataM", 61},
                    KindRow{"Matching", "MasterDataN", 28}, KindRow{"Matching", "MasterDataN", 63},
                    KindRow{"Matching", "MasterDataO", 23}, KindRow{"Matching", "MasterDataO", 54},
                    KindRow{"Aligning", "MasterDataM", 31}, KindRow{"Aligning", "MasterDataM", 64},
                    KindRow{"Aligning", "MasterDataN", 32}, KindRow{"Aligning", "MasterDataN", 66},
                    KindRow{"Aligning", "MasterDataO", 26}, KindRow{"Aligning", "MasterDataO", 58}),
    [](const auto& info) {
      // Names must be unique and hold only letters, digits and underscores. The first row becomes
      // Matching_MasterDataM_26.
      return info.param.kind + "_" + info.param.group + "_" + std::to_string(info.param.stage);
    });

class MatchingAligningBotTest : public testing::TestWithParam<KindRow> {};

TEST_P(MatchingAligningBotTest, WinsAtLeastNineOfTenSeededStages) {
  integration::ExpectTheBotWinsNineOfTenSeeds(GetParam().group, GetParam().stage, GetParam().kind);
}

// The tests are named after the kind alone, so a second row of the same kind would give a
// duplicate name, which GoogleTest rejects.
INSTANTIATE_TEST_SUITE_P(Kinds, MatchingAligningBotTest,
                         testing::Values(KindRow{"Matching", "MasterDataN", 63},
                                         KindRow{"Aligning", "MasterDataO", 58}),
                         [](const auto& info) { return info.param.kind; });

class MatchingAligningMonkeyTest : public testing::TestWithParam<KindRow> {};

TEST_P(MatchingAligningMonkeyTest, RandomInputOnAStageOfTheKindEndsCleanly) {
  const integration::GameRunResult played =
      integration::MonkeyOnStage(GetParam().group, GetParam().stage, 600, 21000, 9);
  integration::ExpectEndedCleanly(played);
  // Random taps lose an aligning stage soon; they seldom pair goods, and a matching stage has no defeat.
  if (GetParam().kind == "Aligning") {
    // Without this check, an aligning run that never got into a stage would pass, because the loop
    // below has nothing to compare when the list is empty. For matching, an empty list is
    // accepted.
    ASSERT_FALSE(played.report["stages"].empty()) << "the taps reach the start button and play the stage";
  }
  for (const auto& stage : played.report["stages"]) EXPECT_EQ(stage["kind"], GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MatchingAligningMonkeyTest,
                         testing::Values(KindRow{"Matching", "MasterDataM", 26},
                                         KindRow{"Aligning", "MasterDataM", 31}),
                         [](const auto& info) { return info.param.kind; });

TEST(AligningParameterTest, TheLoaderRefusesASlotCountNoGridHas) {
  testsupport::TempDir dir;
  const auto data = dir.Path() / "data";
  // The whole data directory is copied, so the edit stays out of the source tree and the altered
  // row is the one difference the loader meets.
  std::filesystem::copy(integration::SourceDataDirectory(), data, std::filesystem::copy_options::recursive);
  const auto file = data / "masterdata" / "MasterDataN.json";
  nlohmann::json table = integration::ReadJsonFile(file);
  // The row is found by its id, not its position. If no row had id 66, the table would stay valid
  // and the exit code check below would fail.
  for (std::size_t i = 0; i < table["stage"].size(); ++i) {
    if (table["stage"][i]["id"] == 66) {
      // Confirms that row 66 still has the expected mini-game before its parameter is changed;
      // with another one, a refusal would not show what this test is about.
      ASSERT_EQ(table["stage"][i]["miniGame"], 9001);
      table["stage"][i]["miniGameParameters"] = "7";
    }
  }
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // process starts.
  std::ofstream(file) << table.dump(2);
  const auto result =
      RunProcess(BRINDLE_EXECUTABLE, {"--headless", "--frames", "5", "--data-dir", data.string(),
                                      "--save-dir", (dir.Path() / "save").string()});
  // Exit code 2 alone could come from other bad data, so the message must also name the table, the
  // field, the row and the refused value in its quotes.
  EXPECT_EQ(result.exitCode, 2) << result.err;
  EXPECT_THAT(result.err, testing::HasSubstr("MasterDataN"));
  EXPECT_THAT(result.err, testing::HasSubstr("miniGameParameters"));
  EXPECT_THAT(result.err, testing::HasSubstr("stage row 66"));
  EXPECT_THAT(result.err, testing::HasSubstr("\"7\""));
}

}  // namespace
