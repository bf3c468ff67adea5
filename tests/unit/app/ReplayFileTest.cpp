/*
 * Writes a replay as text, loads it back from disk and expects nothing to change, then checks
 * which differences are reported as a mismatch. Both tests start from one replay whose values
 * would expose a careless text format: quotes, a line break, spaces in names, fractions with no
 * short decimal form. Comparing the texts alone would not reveal a value that was already rounded
 * when written, so single fields are compared too.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/ReplayFile.h"
#include "support/TempDir.h"

namespace {

using engine::app::ReplayFile;
using Kind = engine::input::InputEvent::Kind;

// Every kind of event and of stored value, with values that print awkwardly.
ReplayFile EveryEvent() {
  ReplayFile replay;
  replay.version = "0.1.0 \"beta\"";
  replay.masterDataDigest = "0123456789abcdef";
  // The largest 64-bit unsigned value; reading it as a signed number or through a double would not
  // bring it back.
  replay.seed = 18446744073709551615ULL;
  replay.fixedDeltaTime = 1.0f / 60.0f;
  replay.now = std::chrono::system_clock::time_point(std::chrono::microseconds(1798254554824216));
  replay.ads = {.fillRate = 0.3, .failureRate = 0.1, .loadSeconds = 1.0 / 3.0, .instant = false};
  replay.screen = {540, 960};
  replay.save = {{"CoinCount", std::int64_t{-2147483648}}, {"Name with spaces", std::string("a \"b\"\nc")}};
  // The leading numbers never fall but do repeat, so entries that share one must keep their order.
  replay.events = {
      {1, engine::input::InputEvent{.kind = Kind::Press, .position = {0.1f, 959.99f}}},
      {1, engine::input::InputEvent{.kind = Kind::Move, .position = {1.0f / 3.0f, 2}}},
      {2, engine::input::InputEvent{.kind = Kind::Release}},
      {2, engine::input::InputEvent{.kind = Kind::Wheel, .wheel = -0.7f}},
      {3, engine::input::InputEvent{.kind = Kind::TouchDown, .touchId = 4, .position = {5, 6}}},
      {3, engine::input::InputEvent{.kind = Kind::TouchMove, .touchId = 4, .position = {7, 8}}},
      {4, engine::input::InputEvent{.kind = Kind::TouchUp, .touchId = 4}},
      {5, engine::app::ButtonClick{"Start Button"}},
      {6, engine::app::ScreenSize{800, 600}},
      {7, engine::app::FrameTime{0.0312f}},
  };
  // Higher than the last event's 7, so the count has to be stored and cannot be worked out from
  // the events.
  replay.frames = 9;
  return replay;
}

TEST(ReplayFileTest, EveryEventAndValueComesBackExactly) {
  testsupport::TempDir dir;
  const ReplayFile written = EveryEvent();
  // The temporary stream closes at the end of this statement, which puts the text on disk before
  // Load opens it.
  std::ofstream(dir.Path() / "run.replay") << written.Text();
  const ReplayFile read = ReplayFile::Load(dir.Path() / "run.replay");
  EXPECT_EQ(read.Text(), written.Text());
  EXPECT_EQ(read.seed, written.seed);
  EXPECT_EQ(read.fixedDeltaTime, written.fixedDeltaTime);
  EXPECT_EQ(read.now, written.now);
  EXPECT_EQ(read.ads, written.ads);
  EXPECT_EQ(read.save, written.save);
  ASSERT_EQ(read.events.size(), written.events.size());
  const auto& move = std::get<engine::input::InputEvent>(read.events[1].what);
  EXPECT_EQ(move.position.x, 1.0f / 3.0f);
  EXPECT_EQ(std::get<engine::app::FrameTime>(read.events.back().what).seconds, 0.0312f);
  EXPECT_EQ(read.frames, 9);
}

TEST(ReplayFileTest, OnlyADifferentVersionOrMasterDataIsAMismatch) {
  const ReplayFile replay = EveryEvent();
  EXPECT_FALSE(replay.Mismatch(replay.version, replay.masterDataDigest));
  EXPECT_NE(replay.Mismatch("0.2.0", replay.masterDataDigest)->find("version"), std::string::npos);
  EXPECT_NE(replay.Mismatch(replay.version, "fedcba9876543210")->find("master data"), std::string::npos);
}

}  // namespace
