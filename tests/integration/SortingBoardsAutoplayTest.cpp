/*
 * Plays authored Sorting and Shelving stages in two ways, each starting from a save placed at the
 * stage. The bot has to win with full stars and the matching pay, which is compared with the
 * authored table rather than with a number kept here; random input only has to end without errors
 * or lost progress.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <nlohmann/json.hpp>

#include "StagePlayback.h"

namespace {

// The name becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores. The kind is compared with the text in the report.
struct BoardStage {
  std::string name;
  std::string group;
  int stage;
  std::string kind;
};

// GoogleTest prints the parameter through this operator, so a failure shows the row's name instead
// of raw bytes.
std::ostream& operator<<(std::ostream& out, const BoardStage& stage) {
  return out << stage.name;
}

class SortingBoardsAutoplayTest : public testing::TestWithParam<BoardStage> {};

TEST_P(SortingBoardsAutoplayTest, AutoplayWinsTheStageWithThreeStarsAndTheThirdPay) {
  const BoardStage& stage = GetParam();
  const nlohmann::json row = integration::AuthoredStageRow(stage.group, stage.stage);
  // Any kind other than "Sorting" is held to 3002, so a third kind would need its own case here.
  ASSERT_EQ(row["miniGame"], stage.kind == "Sorting" ? 3001 : 3002) << "the table names the kind";
  integration::GameRun run;
  run.save = testsupport::StoredSave::AtStage(stage.group, stage.stage);
  run.seed = 11;
  run.autoplayStages = 1;
  const integration::GameRunResult played = integration::Play(run);
  ASSERT_EQ(played.exitCode, 0) << testing::PrintToString(played.errors);
  const nlohmann::json stages = played.report["stages"];
  ASSERT_EQ(stages.size(), 1u);
  EXPECT_EQ(stages[0]["stage"], stage.stage);
  EXPECT_EQ(stages[0]["kind"], stage.kind);
  EXPECT_EQ(stages[0]["result"], "victory");
  EXPECT_EQ(stages[0]["stars"], 3);
  EXPECT_EQ(stages[0]["pay"], row["pay3"]);
}

TEST_P(SortingBoardsAutoplayTest, RandomInputOnTheStageEndsCleanly) {
  const BoardStage& stage = GetParam();
  // 14000 frames for 400 events allows 35 frames an event.
  const integration::GameRunResult played =
      integration::MonkeyOnStage(stage.group, stage.stage, 400, 14000, 5);
  ASSERT_EQ(played.exitCode, 0) << testing::PrintToString(played.errors);
  // A run without a win may leave the count where it began: from stage 9, both 9 and 10 pass.
  EXPECT_GE(played.report["final"]["StageCount"].get<int>(), stage.stage) << "progress never goes back";
  EXPECT_GT(played.report["frameMs"]["max"].get<double>(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Rows, SortingBoardsAutoplayTest,
                         testing::Values(BoardStage{"SortingM", "MasterDataM", 9, "Sorting"},
                                         BoardStage{"SortingN", "MasterDataN", 45, "Sorting"},
                                         BoardStage{"SortingO", "MasterDataO", 6, "Sorting"},
                                         BoardStage{"ShelvingM", "MasterDataM", 45, "Shelving"},
                                         BoardStage{"ShelvingN", "MasterDataN", 11, "Shelving"},
                                         BoardStage{"ShelvingO", "MasterDataO", 40, "Shelving"}),
                         [](const testing::TestParamInfo<BoardStage>& info) { return info.param.name; });

}  // namespace
