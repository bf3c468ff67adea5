/*
 * Plays single curling stages through the whole game and checks what the run reports. The
 * parameterised test starts from a save placed at a given group and stage, lets autoplay finish
 * one stage, then compares the report's stage entry with the row and ties the stars to the pay.
 * The monkey test sends random input from a similar save and checks the stored values as well as
 * the report. Both fix the seed and the clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "StagePlayback.h"
#include "StoredStateChecks.h"

namespace {

// The curling stages of each group, early and late.
struct CurlingStage {
  std::string group;
  int stage;
  int day;
};

constexpr const char* Now = "2026-03-27T10:00:00";

class CurlingStageTest : public testing::TestWithParam<CurlingStage> {};

TEST_P(CurlingStageTest, AutoplayThrowsAndIsPaidTheScore) {
  integration::GameRun run;
  run.save = testsupport::StoredSave::AtStage(GetParam().group, GetParam().stage);
  run.seed = 5;
  run.frames = 6000;
  run.autoplayStages = 1;
  run.now = Now;
  const integration::GameRunResult played = integration::Play(run);
  ASSERT_EQ(played.exitCode, 0) << testing::PrintToString(played.errors);
  const nlohmann::json stages = played.report["stages"];
  // This has to be an ASSERT, because the code below indexes the first entry.
  ASSERT_EQ(stages.size(), 1u) << stages.dump(2);
  const nlohmann::json& stage = stages[0];
  EXPECT_EQ(stage["stage"], GetParam().stage);
  EXPECT_EQ(stage["day"], GetParam().day);
  EXPECT_EQ(stage["kind"], "Curling");
  EXPECT_EQ(stage["result"], "victory");
  const int pay = stage["pay"].get<int>();
  // A score of 0 is accepted too: the stage still counts as a victory when the throw earns
  // nothing.
  EXPECT_THAT(pay, testing::AnyOf(0, 200, 500, 1000, 2000, 5000)) << "a ring's score";
  const int stars = stage["stars"].get<int>();
  // With the pays allowed above, 5000 gives 3 stars, 1000 and 2000 give 2, and 0, 200 and 500 give
  // 1.
  EXPECT_EQ(stars, pay >= 3000 ? 3 : pay < 1000 ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, CurlingStageTest,
    testing::Values(CurlingStage{"MasterDataM", 7, 2}, CurlingStage{"MasterDataM", 40, 10},
                    CurlingStage{"MasterDataN", 6, 2}, CurlingStage{"MasterDataN", 42, 9},
                    CurlingStage{"MasterDataO", 4, 2}, CurlingStage{"MasterDataO", 35, 9}),
    [](const testing::TestParamInfo<CurlingStage>& info) {
      return info.param.group + "Stage" + std::to_string(info.param.stage);
    });

// Random taps, drags and holds on a curling stage end cleanly, with the stored state intact.
TEST(CurlingMonkeyTest, RandomInputOnACurlingStageEndsCleanly) {
#if defined(__SANITIZE_ADDRESS__)
  const int events = 300;
#else
  const int events = 1500;
#endif
  integration::GameRun run;
  run.save = testsupport::StoredSave::AtStage("MasterDataM", 7);
  run.seed = 29;
  run.monkeyEvents = events;
  // The frame budget grows with the events: 1500 events get 52500 frames, 300 get 10500.
  run.frames = events * 35;
  run.now = Now;
  const integration::GameRunResult played = integration::Play(run);
  integration::ExpectEndedCleanly(played);
  integration::ExpectStoredValuesInRange(played.stored, integration::SourceDataDirectory());
  EXPECT_GE(std::stoi(played.stored.at("StageCount")), 7);
  const nlohmann::json stages = played.report["stages"];
  ASSERT_FALSE(stages.empty()) << "the monkey plays the curling stage through";
  EXPECT_EQ(stages[0]["kind"], "Curling");
}

}  // namespace
