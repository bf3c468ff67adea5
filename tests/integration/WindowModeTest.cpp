/*
 * Starts the built game as a child process in its default window mode and judges it by exit code,
 * error output and written report. One test takes the display away, the other supplies a virtual
 * one through xvfb-run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/ProcessRunner.h"
#include "support/TempDir.h"

using testsupport::RunProcess;

namespace {

constexpr const char* XvfbRun = "/usr/bin/xvfb-run";

TEST(WindowModeTest, WithoutADisplayTheWindowSaysSoInsteadOfRunningUnseen) {
  testsupport::TempDir dir;
  const auto result =
      RunProcess("/usr/bin/env", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                                  BRINDLE_EXECUTABLE, "--frames", "1", "--save-dir", dir.Path().string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.err, testing::StartsWith("brindle-mart: no display"));
  // A single newline means the whole message is one line.
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

TEST(WindowModeTest, RunsFramesOnTheWallClockInAVirtualDisplay) {
  if (!std::filesystem::exists(XvfbRun)) GTEST_SKIP() << "xvfb-run is not installed (package xvfb)";
  testsupport::TempDir dir;
  const auto report = dir.Path() / "report.json";
  // The -a option lets xvfb-run pick a free display number. If --fixed-dt applied, ten frames
  // would come to 5.0 seconds; at most a third of a second each gives about 3.33, below the limit
  // of 4.0.
  const auto result = RunProcess(XvfbRun, {"-a", BRINDLE_EXECUTABLE, "--frames", "10", "--fixed-dt", "0.5",
                                           "--save-dir", dir.Path().string(), "--report", report.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::ifstream in(report);
  const nlohmann::json json = nlohmann::json::parse(in);
  EXPECT_EQ(json["frames"], 10);
  // Window frames follow the wall clock (each counted as at most a third of a second), so ten of
  // them come to less than ten fixed half-second frames would.
  EXPECT_GT(json["gameSeconds"].get<double>(), 0.0);
  EXPECT_LT(json["gameSeconds"].get<double>(), 4.0);
}

}  // namespace
