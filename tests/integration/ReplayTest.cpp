#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/store/KeyValueStore.h"
#include "game/MiniGames/MiniGameModuleTable.h"
#include "game/Schemas/MasterDataLoader.h"
#include "support/GameSkinNames.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"
#include "support/TestGame.h"

using testsupport::RunProcess;

namespace {

const std::filesystem::path DataDirectory = std::filesystem::path(BRINDLE_SOURCE_DIR) / "data";

// A stage of one mini-game kind: the group that holds it and its number.
struct KindStage {
  std::string kind;
  std::string group;
  int stage = 0;
  bool vip = false;
};

// The first stage of every kind the module table plays, from the authored tables, so a kind added to
// the table and the data is covered without touching this file; stage 0 when the tables hold none.
// Stage 1 is left out: it skips the title, where the runs press the start button.
std::vector<KindStage> StagesOfEveryKind() {
  const auto groups = Brindle::Schemas::MasterDataLoader::Load(DataDirectory, testsupport::GameSkinNames());
  std::vector<KindStage> stages;
  for (const auto& module : Brindle::MiniGames::MiniGameModuleTable::Modules()) {
    if (!module.canEndStage) continue;
    for (const auto kind : module.kinds) {
      KindStage found{std::string(Brindle::Enums::MiniGameStateName(kind).value_or("Unknown")), "", 0};
      for (const auto& group : groups) {
        for (const auto& stage : group.MasterData->Stage()) {
          if (found.stage != 0 || stage.MiniGame() != kind || stage.ID() == 1) continue;
          found.group = group.MasterData->Name();
          found.stage = stage.ID();
          found.vip = stage.IsVIP();
        }
      }
      stages.push_back(found);
    }
  }
  return stages;
}

// A save an earlier launch of this version left on the given stage, so the game opens on the title.
void StoreStage(const std::filesystem::path& save, const KindStage& stage) {
  std::filesystem::create_directories(save);
  testsupport::StoredSave::AtStage(stage.group, stage.stage).WriteTo(save);
}

std::filesystem::path WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file) << text;
  return file;
}

// The report without what the wall clock decides.
nlohmann::json Outcome(const std::filesystem::path& report) {
  nlohmann::json json = nlohmann::json::parse(std::ifstream(report));
  json.erase("wallSeconds");
  json.erase("frameMs");
  return json;
}

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Starts the stage, then taps and drags over the middle of the screen, where every mini-game plays. A
// VIP stage starts behind a rewarded advertisement this script does not sit through: it stays on the
// title, and the bot's run is the one that plays it.
std::string PlayingScript(const KindStage& stage) {
  return std::string(
             "wait 10\n"
             "button StartButton\n"
             "wait 60\n") +
         (stage.vip ? "" : "expect-state InGame\n") +
         "tap 270 480\n"
         "wait 20\n"
         "drag 150 300 400 650 30\n"
         "tap 200 500\n"
         "wait 30\n"
         "drag 400 300 150 650 40\n"
         "tap 330 420\n"
         "wait 120\n"
         "quit\n";
}

enum class Driver { Autoplay, Monkey, Script };

std::string DriverName(Driver driver) {
  switch (driver) {
    case Driver::Autoplay:
      return "Autoplay";
    case Driver::Monkey:
      return "Monkey";
    case Driver::Script:
      return "Script";
  }
  return "";
}

class ReplayTest : public ::testing::Test {
 protected:
  // Records a run of the driver on the stage into run.replay and run.json; returns its exit code. The bot
  // plays the given number of stages.
  int Record(const KindStage& stage, Driver driver, int stages = 1) {
    StoreStage(_dir.Path() / "save", stage);
    std::vector<std::string> arguments{"--headless",
                                       "--app-version",
                                       "0.1.0",
                                       "--seed",
                                       "29",
                                       "--save-dir",
                                       (_dir.Path() / "save").string(),
                                       "--record",
                                       Recording().string(),
                                       "--report",
                                       (_dir.Path() / "run.json").string()};
    const auto script = WriteFile(_dir.Path() / "play.txt", PlayingScript(stage));
    switch (driver) {
      case Driver::Autoplay:
        arguments = Joined(arguments, {"--autoplay", "--stages", std::to_string(stages)});
        break;
      case Driver::Monkey:
        arguments = Joined(arguments, {"--monkey", "300"});
        break;
      case Driver::Script:
        arguments = Joined(arguments, {"--script", script.string()});
        break;
    }
    const auto result = RunProcess(BRINDLE_EXECUTABLE, arguments);
    _recordErrors = result.err;
    return result.exitCode;
  }
  testsupport::ProcessResult Replay(const std::vector<std::string>& extra = {}) {
    std::vector<std::string> arguments{"--replay", Recording().string(), "--report",
                                       (_dir.Path() / "replayed.json").string()};
    if (std::find(extra.begin(), extra.end(), "--app-version") == extra.end()) {
      arguments = Joined(arguments, {"--app-version", "0.1.0"});
    }
    return RunProcess(BRINDLE_EXECUTABLE, Joined(arguments, extra));
  }
  std::filesystem::path Recording() const { return _dir.Path() / "run.replay"; }
  nlohmann::json Recorded() const { return Outcome(_dir.Path() / "run.json"); }
  nlohmann::json Replayed() const { return Outcome(_dir.Path() / "replayed.json"); }
  std::string RecordedLines() const {
    std::ostringstream text;
    text << std::ifstream(Recording()).rdbuf();
    return text.str();
  }

  testsupport::TempDir _dir;
  std::string _recordErrors;
};

class ReplayKindTest : public ReplayTest, public ::testing::WithParamInterface<KindStage> {};

TEST_P(ReplayKindTest, TheBotAMonkeyAndAScriptReplayToTheSameReport) {
  const KindStage& stage = GetParam();
  ASSERT_GT(stage.stage, 0) << "no stage of " << stage.kind << " past stage 1 in the tables";
  for (const Driver driver : {Driver::Autoplay, Driver::Monkey, Driver::Script}) {
    SCOPED_TRACE(stage.kind + " stage " + std::to_string(stage.stage) + " of " + stage.group + ", " +
                 DriverName(driver));
    ASSERT_EQ(Record(stage, driver), 0) << _recordErrors;
    const nlohmann::json recorded = Recorded();
    if (driver == Driver::Autoplay) {
      ASSERT_EQ(recorded["stages"].size(), 1u) << recorded.dump(2);
      EXPECT_EQ(recorded["stages"][0]["kind"], stage.kind);
    }
    // The run must have left the starting save, or a replay from an empty one could pass as well.
    EXPECT_NE(recorded["final"]["StageCount"], nullptr);
    const auto replay = Replay();
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    EXPECT_EQ(Replayed(), recorded);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ReplayKindTest, ::testing::ValuesIn(StagesOfEveryKind()),
                         [](const ::testing::TestParamInfo<KindStage>& info) { return info.param.kind; });

TEST_F(ReplayTest, AReplayStartsFromTheRecordedSaveAndLeavesTheRealSaveAlone) {
  const KindStage stage = StagesOfEveryKind().back();
  ASSERT_EQ(Record(stage, Driver::Autoplay), 0) << _recordErrors;
  // The player's save moves on after the recording; the replay must not see or touch it.
  {
    auto store = engine::store::KeyValueStore::Open(_dir.Path() / "save" / "player.db");
    store->SetInt("StageCount", 1);
    store->SetInt("CoinCount", 7);
  }
  const auto replay = Replay();
  ASSERT_EQ(replay.exitCode, 0) << replay.err;
  EXPECT_EQ(Replayed(), Recorded());
  EXPECT_EQ(Replayed()["stages"][0]["stage"], stage.stage);
  auto store = engine::store::KeyValueStore::Open(_dir.Path() / "save" / "player.db");
  EXPECT_EQ(store->GetInt("CoinCount", 0), 7);
}

// The bot varies its curling throws; if it drew from the game's random source, the game would draw other
// numbers from then on in the replay, which has no bot, and the later stages would play differently.
TEST_F(ReplayTest, ABotRunGoingOnPastACurlingStageReplaysToTheSameReport) {
  const std::vector<KindStage> stages = StagesOfEveryKind();
  const auto curling = std::find_if(stages.begin(), stages.end(),
                                    [](const KindStage& stage) { return stage.kind == "Curling"; });
  ASSERT_TRUE(curling != stages.end() && curling->stage > 0);
  constexpr int StagesPlayed = 5;
  ASSERT_EQ(Record(*curling, Driver::Autoplay, StagesPlayed), 0) << _recordErrors;
  const nlohmann::json recorded = Recorded();
  ASSERT_EQ(recorded["stages"].size(), static_cast<std::size_t>(StagesPlayed)) << recorded.dump(2);
  EXPECT_EQ(recorded["stages"][0]["kind"], "Curling");
  const auto replay = Replay();
  ASSERT_EQ(replay.exitCode, 0) << replay.err;
  EXPECT_EQ(Replayed(), recorded);
}

TEST_F(ReplayTest, AReplayOffscreenEndsWithTheSameReportAsHeadless) {
  // A scripted run: an offscreen frame on the software rasteriser is slow.
  ASSERT_EQ(Record(StagesOfEveryKind().front(), Driver::Script), 0) << _recordErrors;
  const auto replay = Replay({"--offscreen"});
  ASSERT_EQ(replay.exitCode, 0) << replay.err;
  EXPECT_EQ(Replayed(), Recorded());
}

TEST_F(ReplayTest, AFailedScriptRunIsRecordedAndReplaysToItsReport) {
  StoreStage(_dir.Path() / "save", StagesOfEveryKind().front());
  const auto script = WriteFile(_dir.Path() / "fail.txt",
                                "wait 10\nbutton StartButton\nwait 90\ntap 270 480\nwait 30\n"
                                "expect-state ResultVictory\n");
  const auto result = RunProcess(
      BRINDLE_EXECUTABLE,
      {"--headless", "--app-version", "0.1.0", "--save-dir", (_dir.Path() / "save").string(), "--script",
       script.string(), "--record", Recording().string(), "--report", (_dir.Path() / "run.json").string()});
  ASSERT_EQ(result.exitCode, 3) << result.err;
  ASSERT_TRUE(std::filesystem::exists(Recording()));
  const auto replay = Replay();
  ASSERT_EQ(replay.exitCode, 0) << replay.err;
  EXPECT_EQ(Replayed(), Recorded());
}

TEST_F(ReplayTest, ARecordingOfAnotherVersionOrOtherMasterDataIsRefusedUnlessAskedAnyway) {
  ASSERT_EQ(Record(StagesOfEveryKind().front(), Driver::Autoplay), 0) << _recordErrors;
  const auto otherData = _dir.Path() / "data";
  std::filesystem::copy(DataDirectory, otherData, std::filesystem::copy_options::recursive);
  std::ofstream(otherData / "README.md", std::ios::app) << "\nedited\n";
  struct Case {
    std::vector<std::string> arguments;
    std::string says;
  };
  const std::vector<Case> cases{
      {{"--app-version", "0.2.0"}, "version 0.1.0; this is version 0.2.0"},
      {{"--data-dir", otherData.string()}, "other master data"},
  };
  for (const Case& refused : cases) {
    SCOPED_TRACE(refused.says);
    const auto replay = Replay(refused.arguments);
    EXPECT_EQ(replay.exitCode, 2);
    EXPECT_NE(replay.err.find(refused.says), std::string::npos) << replay.err;
    EXPECT_EQ(std::count(replay.err.begin(), replay.err.end(), '\n'), 1) << replay.err;
    const auto anyway = Replay(Joined(refused.arguments, {"--replay-anyway"}));
    EXPECT_EQ(anyway.exitCode, 0) << anyway.err;
  }
}

TEST_F(ReplayTest, ADamagedRecordingIsRefusedNamingTheLine) {
  ASSERT_EQ(Record(StagesOfEveryKind().front(), Driver::Autoplay), 0) << _recordErrors;
  std::vector<std::string> lines;
  {
    std::istringstream text(RecordedLines());
    for (std::string line; std::getline(text, line);) lines.push_back(line);
  }
  const auto firstEvent =
      static_cast<std::size_t>(std::find_if(lines.begin(), lines.end(),
                                            [](const std::string& line) { return std::isdigit(line[0]); }) -
                               lines.begin());
  ASSERT_LT(firstEvent + 2, lines.size());
  const auto lineOf = [](std::size_t index) { return "line " + std::to_string(index + 1) + ":"; };
  const auto withLine = [&](std::size_t index, const std::string& replacement) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i == index ? replacement : lines[i]) + "\n";
    return text;
  };
  std::string cutShort;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) cutShort += lines[i] + "\n";
  struct Case {
    std::string text;
    std::string says;
  };
  const std::vector<Case> cases{
      {"", "line 1:"},
      {withLine(0, "brindle-mart replay 9"), "line 1:"},
      {withLine(3, "seed many"), "line 4:"},
      {withLine(firstEvent, "2 press 10"), lineOf(firstEvent)},
      {withLine(firstEvent, "2 jump 10 10"), lineOf(firstEvent)},
      {withLine(firstEvent, "99999999 release"), lineOf(firstEvent + 1)},
      {withLine(firstEvent - 1, "save [\"CoinCount\", 1.5]"), lineOf(firstEvent - 1)},
      {withLine(firstEvent + 1, "seed 3"), lineOf(firstEvent + 1)},
      {cutShort, "line " + std::to_string(lines.size()) + ":"},
  };
  for (const Case& damaged : cases) {
    SCOPED_TRACE(damaged.says + " " + damaged.text.substr(0, 300));
    WriteFile(Recording(), damaged.text);
    const auto replay = Replay();
    EXPECT_EQ(replay.exitCode, 2);
    EXPECT_NE(replay.err.find(Recording().string() + ": " + damaged.says), std::string::npos) << replay.err;
    EXPECT_EQ(std::count(replay.err.begin(), replay.err.end(), '\n'), 1) << replay.err;
  }
}

}  // namespace
