#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <regex>
#include <stdexcept>

#include "StoredStateChecks.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::filesystem::path DataDirectory = std::filesystem::path(BRINDLE_SOURCE_DIR) / "data";

// One run of the game whose standard output is read line by line while it plays, so that it can be
// killed at a chosen point of its progress.
class KillableRun {
 public:
  explicit KillableRun(const std::vector<std::string>& arguments) {
    std::vector<std::string> storage = {BRINDLE_EXECUTABLE};
    storage.insert(storage.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : storage) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    _pid = ::fork();
    if (_pid < 0) throw std::runtime_error("fork failed");
    if (_pid == 0) {
      ::dup2(pipeEnds[1], STDOUT_FILENO);
      const int quiet = ::open("/dev/null", O_RDWR);
      ::dup2(quiet, STDIN_FILENO);
      ::close(pipeEnds[0]);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(pipeEnds[1]);
    _out = pipeEnds[0];
  }
  ~KillableRun() {
    Kill();
    ::close(_out);
  }
  KillableRun(const KillableRun&) = delete;
  KillableRun& operator=(const KillableRun&) = delete;

  // Reads output until `count` stage lines have come; returns whether they came. The wait is on
  // progress: it gives up only when the game ends or no stage has finished for `idleCeiling`, so a
  // loaded machine under the sanitizers only makes it slower.
  bool ReadUntilStages(std::size_t count, std::chrono::milliseconds idleCeiling) {
    Clock::time_point end = Clock::now() + idleCeiling;
    while (_finishedStages.size() < count && Clock::now() < end) {
      const std::size_t before = _finishedStages.size();
      if (!ReadSome(end)) break;
      if (_finishedStages.size() > before) end = Clock::now() + idleCeiling;
    }
    return _finishedStages.size() >= count;
  }

  // Keeps reading for a while longer, so that the kill lands somewhere inside a stage.
  void ReadFor(std::chrono::milliseconds duration) {
    const Clock::time_point end = Clock::now() + duration;
    while (Clock::now() < end && ReadSome(end)) {
    }
  }

  // Kills the process with SIGKILL (no chance to flush or close anything) and reaps it.
  void Kill() {
    if (_pid <= 0) return;
    ::kill(_pid, SIGKILL);
    ::waitpid(_pid, nullptr, 0);
    _pid = -1;
  }

  const std::vector<int>& FinishedStages() const { return _finishedStages; }
  const std::string& Output() const { return _text; }

 private:
  bool ReadSome(Clock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    pollfd ready{_out, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0) return true;
    char buffer[4096];
    const ssize_t got = ::read(_out, buffer, sizeof buffer);
    if (got <= 0) return false;
    _pending.append(buffer, static_cast<std::size_t>(got));
    for (std::size_t newline; (newline = _pending.find('\n')) != std::string::npos;) {
      const std::string line = _pending.substr(0, newline);
      _pending.erase(0, newline + 1);
      _text += line + "\n";
      static const std::regex stageLine(R"(^stage (\d+) \(day \d+\) \S+: (victory|defeat|skipped),)");
      std::smatch match;
      if (std::regex_search(line, match, stageLine)) _finishedStages.push_back(std::stoi(match[1]));
    }
    return true;
  }

  pid_t _pid = -1;
  int _out = -1;
  std::string _pending;
  std::string _text;
  std::vector<int> _finishedStages;
};

int StoredStage(const std::filesystem::path& database) {
  const auto values = integration::StoredValues(database);
  const auto found = values.find("StageCount");
  return found == values.end() ? 1 : std::stoi(found->second);
}

// Runs that die at any moment keep a sound save holding every stage they finished, and the next launch
// resumes from it.
TEST(HardKillTest, KilledRunsKeepASoundSaveWithEveryFinishedStage) {
  testsupport::TempDir dir;
  const auto save = dir.Path() / "save";
  const auto database = save / "player.db";
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> stagesBeforeKill(1, 2);
  std::uniform_int_distribution<int> millisecondsAfter(0, 1500);
  int largestFinished = 0;
  int storedBefore = 1;
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    KillableRun run({"--headless", "--autoplay", "--stages", "1000", "--seed", std::to_string(round), "--ads",
                     "instant", "--now", "2026-03-27T10:00:00", "--save-dir", save.string()});
    const auto stages = static_cast<std::size_t>(stagesBeforeKill(random));
    ASSERT_TRUE(run.ReadUntilStages(stages, std::chrono::minutes(4))) << run.Output();
    run.ReadFor(std::chrono::milliseconds(millisecondsAfter(random)));
    run.Kill();

    EXPECT_EQ(run.FinishedStages().front(), storedBefore) << "the run resumes at the stored stage";
    for (int stage : run.FinishedStages()) largestFinished = std::max(largestFinished, stage);
    ASSERT_EQ(integration::IntegrityCheck(database), "ok");
    storedBefore = StoredStage(database);
    EXPECT_GE(storedBefore, largestFinished) << run.Output();
    integration::ExpectStoredValuesInRange(integration::StoredValues(database), DataDirectory);
  }
  const auto relaunch = testsupport::RunProcess(
      BRINDLE_EXECUTABLE, {"--headless", "--frames", "120", "--save-dir", save.string()});
  EXPECT_EQ(relaunch.exitCode, 0) << relaunch.err;
  EXPECT_EQ(integration::IntegrityCheck(database), "ok");
  EXPECT_EQ(StoredStage(database), storedBefore);
}

// A first launch killed while it sets up the save (creating the database, storing the defaults) leaves
// nothing that stops the next launch.
TEST(HardKillTest, AFirstLaunchKilledDuringSetUpLeavesASaveThatStarts) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> millisecondsAlive(5, 400);
  for (int attempt = 0; attempt < 4; ++attempt) {
    testsupport::TempDir dir;
    const int alive = millisecondsAlive(random);
    SCOPED_TRACE("killed after " + std::to_string(alive) + " ms");
    {
      KillableRun run(
          {"--headless", "--autoplay", "--stages", "5", "--seed", "4", "--save-dir", dir.Path().string()});
      run.ReadFor(std::chrono::milliseconds(alive));
    }
    const auto relaunch = testsupport::RunProcess(
        BRINDLE_EXECUTABLE, {"--headless", "--frames", "60", "--save-dir", dir.Path().string()});
    EXPECT_EQ(relaunch.exitCode, 0) << relaunch.err;
    EXPECT_EQ(integration::IntegrityCheck(dir.Path() / "player.db"), "ok");
    integration::ExpectStoredValuesInRange(integration::StoredValues(dir.Path() / "player.db"),
                                           DataDirectory);
  }
}

}  // namespace
