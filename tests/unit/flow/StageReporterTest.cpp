/*
 * Checks when the stage reporter records a stage and when it ends the run. The tests play stages
 * through the view model's commands and then read the reporter's list or the application's quit
 * request. A stage counts once its result screen is left or it is skipped, so finishing it is not
 * enough.
 */
#include <gtest/gtest.h>

#include "game/Automation/StageReporter.h"
#include "unit/flow/FlowScene.h"
#include "unit/flow/FlowTables.h"

namespace flow {
namespace {

// Puts a report on one line for comparison: stage 2 won with two stars for 20 coins reads "2 d1
// Scanning victory 2* 20 -> 20".
std::string Describe(const Brindle::Automation::StageReport& s) {
  return std::to_string(s.stage) + " d" + std::to_string(s.day) + " " + s.kind + " " + s.result + " " +
         std::to_string(s.stars) + "* " + std::to_string(s.pay) + " -> " + std::to_string(s.coinsAfter);
}

TEST(StageReporterTest, ReportsStagesWhenTheirResultIsLeftOrTheyAreSkipped) {
  testsupport::TempDir dir;
  StoreBefore(dir.Path(), {{"StageCount", 2}});
  FlowScene::Setup setup{ThreeDayGroup()};
  // Has to be set before the launch, since the path enters the engine options while the scene is
  // constructed.
  setup.report = dir.Path() / "report.json";
  FlowScene f(dir.Path(), setup);
  auto& vm = *f.managers.mainViewModel;
  const auto& reporter = *f.GetScene().FindComponent<Brindle::Automation::StageReporter>(true);
  vm.StartCommand()->Execute();
  f.Current().Finish(2);
  // Collects the pay before leaving, so coinsAfter shows 20 and not 0. The skip and the defeat
  // then leave it at 20.
  vm.EarnPayCommand()->Execute();
  EXPECT_TRUE(reporter.Stages().empty()) << "a result is reported once it is left";
  vm.TopCommand()->Execute();
  vm.SkipVIPCommand()->Execute();  // stage 3 is VIP
  vm.StartCommand()->Execute();
  f.Current().Finish(0);
  vm.TopCommand()->Execute();

  std::vector<std::string> stages;
  for (const auto& stage : reporter.Stages()) stages.push_back(Describe(stage));
  EXPECT_EQ(stages, (std::vector<std::string>{"2 d1 Scanning victory 2* 20 -> 20",
                                              "3 d1 ScanningVIP skipped 0* 0 -> 20",
                                              "4 d1 Scanning defeat 0* 0 -> 20"}));
}

TEST(StageReporterTest, KeepsNoStagesWithoutAReportYetEndsTheRunAtItsLimit) {
  testsupport::TempDir dir;
  FlowScene f(dir.Path(), FlowScene::Setup{ThreeDayGroup()});
  auto& vm = *f.managers.mainViewModel;
  auto& reporter = *f.GetScene().FindComponent<Brindle::Automation::StageReporter>(true);
  reporter.stageLimit = 2;
  for (int stage = 0; stage < 2; ++stage) {
    // Runs after 0 and 1 stages, so the quit request may come no earlier than the second exit from
    // a result.
    EXPECT_FALSE(f.application->QuitRequested()) << "after " << stage << " stages";
    vm.StartCommand()->Execute();
    f.Current().Finish(1);
    vm.TopCommand()->Execute();
  }
  EXPECT_TRUE(reporter.Stages().empty());
  EXPECT_TRUE(f.application->QuitRequested());
}

}  // namespace
}  // namespace flow
