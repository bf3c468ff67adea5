/*
 * Runs the game's executable on damaged, malformed, oversized or blocked input and checks its exit
 * status, its message on standard error and, for some faults, what is left in the save. The tests
 * work in temporary directories, and those that alter the tables do so in a copy handed over with
 * --data-dir. Launch covers runs that are expected to finish, while NotAFileTest uses LiveRun with
 * a time limit because a failure there shows as a hang. The parameterized suites share one shape:
 * a struct carries a name and a function that does the damage, and the test body launches the game
 * and judges the outcome.
 */
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "LiveRun.h"
#include "StoredStateChecks.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

using testsupport::RunProcess;

namespace {

namespace fs = std::filesystem;

// The tables in the source tree are shared by the whole suite, so tests only read them or copy
// them elsewhere before making a change.
const fs::path DataDirectory = fs::path(BRINDLE_SOURCE_DIR) / "data";

// Counts newline characters, not pieces of text: "error\n" gives 1, while "error" without its
// newline gives 0. A check for 1 therefore also demands that the message is terminated.
int LineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Binary mode keeps the bytes exact, which the comparison of a moved save with its damaged
// original needs. A file that cannot be opened gives an empty string, not an exception.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before a following launch reads it.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The frame count, seed and clock are fixed, so two launches in one test differ only in the save
// they find and in the extra arguments, which go after the fixed ones.
testsupport::ProcessResult Launch(const fs::path& save, std::vector<std::string> extra = {}) {
  std::vector<std::string> arguments = {"--headless",  "--frames", "120",
                                        "--seed",      "3",        "--save-dir",
                                        save.string(), "--now",    "2026-03-27T10:00:00"};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return RunProcess(BRINDLE_EXECUTABLE, arguments);
}

// Bytes that are no part of any SQLite page.
std::string Garbage(std::size_t size) {
  std::string bytes;
  // The cast keeps the low byte, so the sequence starts 13, 20, 27 and wraps at i = 35, where 258
  // becomes 2. It is the same on each run, so a failure can be reproduced.
  for (std::size_t i = 0; i < size; ++i) bytes.push_back(static_cast<char>(i * 7 + 13));
  return bytes;
}

// Matches on the prefix alone and leaves the rest of the name to the caller. Directory order is
// unspecified, so the result has a dependable first element only when it holds one path.
std::vector<fs::path> SetAside(const fs::path& save) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(save)) {
    if (entry.path().filename().string().starts_with("player.db.corrupt-")) found.push_back(entry.path());
  }
  return found;
}

// How a save gets damaged: given the bytes of a healthy save, the bytes found at the next launch.
struct Damage {
  // Becomes the last part of the test's name, so it must be unique within the suite and use only
  // characters GoogleTest accepts there.
  std::string name;
  std::function<std::string(std::string)> apply;
};

class DamagedSaveTest : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSaveTest, IsSetAsideAndTheGameStartsFresh) {
  testsupport::TempDir dir;
  const fs::path database = dir.Path() / "player.db";
  // The first launch makes the healthy store that is then damaged, so the damage is applied to a
  // file the game itself wrote.
  ASSERT_EQ(Launch(dir.Path()).exitCode, 0);
  const std::string damaged = GetParam().apply(ReadBytes(database));
  // SQLite could replay a leftover write-ahead log over the main file and undo the damage.
  // Removing a file that does not exist is no error here, so a run that already cleaned up its log
  // is fine too.
  for (const char* companion : {"player.db-wal", "player.db-shm"}) fs::remove(dir.Path() / companion);
  WriteBytes(database, damaged);

  const auto result = Launch(dir.Path());
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<fs::path> moved = SetAside(dir.Path());
  // This has to be an ASSERT, because the checks below call front(), which is undefined on an
  // empty vector. It also rules out a second copy being set aside.
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_THAT(moved.front().filename().string(), testing::MatchesRegex(R"(player\.db\.corrupt-[0-9]+)"));
  EXPECT_EQ(ReadBytes(moved.front()), damaged) << "the evidence is kept as found";
  EXPECT_THAT(result.err, testing::HasSubstr(moved.front().filename().string()));
  // The original path now has to hold a new store. The last two checks look at that one, not at
  // the file that was moved away.
  EXPECT_EQ(integration::IntegrityCheck(database), "ok");
  integration::ExpectStoredValuesInRange(integration::StoredValues(database), DataDirectory);
}

// TornPages keeps the 100-byte SQLite header and the file's length, so the damage lies only in the
// content behind it. Truncated stops at 1500 bytes, which is no multiple of 512, the smallest
// SQLite page, so the file ends inside a page.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedSaveTest,
                         testing::Values(Damage{"Garbage", [](std::string) { return Garbage(5000); }},
                                         Damage{"TornPages",
                                                [](std::string bytes) {
                                                  // The header survives, the pages behind it do not.
                                                  return bytes.substr(0, 100) + Garbage(bytes.size() - 100);
                                                }},
                                         Damage{"Truncated",
                                                [](std::string bytes) { return bytes.substr(0, 1500); }}),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

// A fault in one field of the authored tables.
struct DataFault {
  std::string name;
  std::string file;
  std::function<void(nlohmann::json&)> apply;
  // The table and its row as the message prints them, counted from 1, while apply indexes from 0:
  // the entry at t["stage"][3] is reported as "stage row 4".
  std::string row;
  std::string field;
};

class MalformedMasterDataTest : public testing::TestWithParam<DataFault> {};

TEST_P(MalformedMasterDataTest, IsRefusedNamingFileRowAndFieldAndTheSaveIsKept) {
  testsupport::TempDir dir;
  const fs::path save = dir.Path() / "save";
  const fs::path data = dir.Path() / "data";
  fs::copy(DataDirectory, data, fs::copy_options::recursive);
  const fs::path file = data / "masterdata" / GetParam().file;
  nlohmann::json tables = nlohmann::json::parse(ReadBytes(file));
  GetParam().apply(tables);
  WriteBytes(file, tables.dump(2));
  // This run uses the default tables and creates the store. Its values are the baseline, so it has
  // to come before the launch with the faulty copy.
  ASSERT_EQ(Launch(save).exitCode, 0);
  const auto before = integration::StoredValues(save / "player.db");

  const auto result = Launch(save, {"--data-dir", data.string()});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(LineCount(result.err), 1) << result.err;
  EXPECT_THAT(result.err, testing::HasSubstr(GetParam().file));
  // For the first case the text looked for is: stage row 4: field "pay2".
  EXPECT_THAT(result.err, testing::HasSubstr(GetParam().row + ": field \"" + GetParam().field + "\""));
  EXPECT_EQ(integration::StoredValues(save / "player.db"), before);
}

// One case each for a value of the wrong type, a number that is not accepted for its field, and a
// key that is absent.
INSTANTIATE_TEST_SUITE_P(
    Faults, MalformedMasterDataTest,
    testing::Values(DataFault{"PayAsText", "MasterDataN.json",
                              [](nlohmann::json& t) { t["stage"][3]["pay2"] = "lots"; }, "stage row 4",
                              "pay2"},
                    DataFault{"UnknownMiniGame", "MasterDataO.json",
                              [](nlohmann::json& t) { t["stage"][9]["miniGame"] = 4242; }, "stage row 10",
                              "miniGame"},
                    DataFault{"MissingCost", "MasterDataM.json",
                              [](nlohmann::json& t) { t["decorUpdation"][2].erase("cost"); },
                              "decorUpdation row 3", "cost"}),
    [](const testing::TestParamInfo<DataFault>& info) { return info.param.name; });

// A number beyond the range of a double, written into the text of the tables.
struct HugeNumber {
  std::string name;
  std::string file;
  // Stores the placeholder "<huge>" in the field instead of the number, since a double cannot hold
  // 1e400 and the library could not write it out again.
  std::function<void(nlohmann::json&)> mark;
  std::string row;
  std::string field;
};

class HugeNumberTest : public testing::TestWithParam<HugeNumber> {};

// Includes the quotation marks that dump puts around a string, so replacing it leaves a bare
// number in the JSON. The text between them must match what the mark functions store.
constexpr const char* HugeMark = "\"<huge>\"";

TEST_P(HugeNumberTest, IsRefusedNamingFileRowAndField) {
  testsupport::TempDir dir;
  const fs::path data = dir.Path() / "data";
  fs::copy(DataDirectory, data, fs::copy_options::recursive);
  const fs::path file = data / "masterdata" / GetParam().file;
  nlohmann::json tables = nlohmann::json::parse(ReadBytes(file));
  GetParam().mark(tables);
  std::string text = tables.dump(2);
  // If no mark was written, find returns npos and replace throws, so the test fails instead of
  // running on unchanged tables. Only the first mark is replaced.
  text.replace(text.find(HugeMark), std::string(HugeMark).size(), "1e400");
  WriteBytes(file, text);

  const auto result = Launch(dir.Path() / "save", {"--data-dir", data.string()});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(LineCount(result.err), 1) << result.err;
  EXPECT_THAT(result.err, testing::HasSubstr(file.string() + ": " + GetParam().row + ": field \"" +
                                             GetParam().field + "\": the number is too large"));
}

// In groups.json the rows are the top-level array itself, hence t[1] with no table name, and the
// message calls it "group row 2".
INSTANTIATE_TEST_SUITE_P(
    Numbers, HugeNumberTest,
    testing::Values(HugeNumber{"Pay", "MasterDataM.json",
                               [](nlohmann::json& t) { t["stage"][1]["pay1"] = "<huge>"; }, "stage row 2",
                               "pay1"},
                    HugeNumber{"Cost", "MasterDataO.json",
                               [](nlohmann::json& t) { t["goodsUpdation"][4]["cost"] = "<huge>"; },
                               "goodsUpdation row 5", "cost"},
                    HugeNumber{"Weight", "groups.json", [](nlohmann::json& t) { t[1]["weight"] = "<huge>"; },
                               "group row 2", "weight"}),
    [](const testing::TestParamInfo<HugeNumber>& info) { return info.param.name; });

// Something other than a regular file where the game reads: refused at once, naming it, instead of
// waiting for a writer that never comes or reading a device for ever.
struct NotAFile {
  std::string name;
  // Puts the FIFO or device in place under dir (data/ holds a copy of the tables, save/ the save) and
  // returns the arguments that make the game read it, and the path the message must name.
  std::function<std::pair<std::vector<std::string>, fs::path>(const fs::path& dir)> place;
  int exitCode;
};

// GoogleTest finds this through the parameter's namespace when it prints a case. Without it the
// struct would be shown as raw bytes.
void PrintTo(const NotAFile& place, std::ostream* out) {
  *out << place.name;
}

class NotAFileTest : public testing::TestWithParam<NotAFile> {};

fs::path MakeFifo(const fs::path& path) {
  // mkfifo fails if the path exists, so the copied table has to go first. Removing a path that is
  // not there does nothing, which lets the same helper serve the empty save directory.
  fs::remove(path);
  if (::mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed");
  return path;
}

TEST_P(NotAFileTest, IsRefusedNamingIt) {
  testsupport::TempDir dir;
  fs::copy(DataDirectory, dir.Path() / "data", fs::copy_options::recursive);
  // Both directories must exist before place runs, since some cases put their FIFO into the save
  // and others replace a copied table.
  fs::create_directories(dir.Path() / "save");
  const auto [extra, named] = GetParam().place(dir.Path());
  std::vector<std::string> arguments = {"--headless",
                                        "--frames",
                                        "60",
                                        "--save-dir",
                                        (dir.Path() / "save").string(),
                                        "--data-dir",
                                        (dir.Path() / "data").string()};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  integration::LiveRun run(arguments);
  // Opening a FIFO to read normally blocks until a writer appears, and /dev/zero never ends. An
  // empty result means the time ran out, and the next line turns it into a failure.
  const auto exitCode = run.WaitForExit(std::chrono::minutes(2));
  ASSERT_TRUE(exitCode) << "the game waited on " << named;
  EXPECT_EQ(*exitCode, GetParam().exitCode);
  const std::string errors = run.Errors();
  EXPECT_EQ(LineCount(errors), 1) << errors;
  EXPECT_THAT(errors, testing::HasSubstr(named.string()));
  EXPECT_THAT(errors, testing::HasSubstr("not a regular file"));
}

// Tables and scripts are refused with 2, as bad input. A blocked file inside the save directory
// gives 1.
INSTANTIATE_TEST_SUITE_P(
    Places, NotAFileTest,
    testing::Values(
        NotAFile{
            "GroupsFifo",
            [](const fs::path& dir) {
              return std::pair{std::vector<std::string>{}, MakeFifo(dir / "data/masterdata/groups.json")};
            },
            2},
        NotAFile{"GroupFileFifo",
                 [](const fs::path& dir) {
                   return std::pair{std::vector<std::string>{},
                                    MakeFifo(dir / "data/masterdata/MasterDataN.json")};
                 },
                 2},
        NotAFile{"GroupFileDevice",
                 [](const fs::path& dir) {
                   const fs::path file = dir / "data/masterdata/MasterDataM.json";
                   fs::remove(file);
                   // The game is given the link, so the message must name the link's path and not
                   // /dev/zero. The link cannot be created while the copied file is still there.
                   fs::create_symlink("/dev/zero", file);
                   return std::pair{std::vector<std::string>{}, file};
                 },
                 2},
        NotAFile{"ScriptFifo",
                 [](const fs::path& dir) {
                   const fs::path script = MakeFifo(dir / "script.txt");
                   return std::pair{std::vector<std::string>{"--script", script.string()}, script};
                 },
                 2},
        NotAFile{"ScriptDevice",
                 [](const fs::path&) {
                   return std::pair{std::vector<std::string>{"--script", "/dev/zero"}, fs::path("/dev/zero")};
                 },
                 2},
        NotAFile{"AnalyticsOutboxFifo",
                 [](const fs::path& dir) {
                   return std::pair{std::vector<std::string>{}, MakeFifo(dir / "save/analytics.jsonl")};
                 },
                 1},
        NotAFile{"NotificationsFifo",
                 [](const fs::path& dir) {
                   return std::pair{std::vector<std::string>{}, MakeFifo(dir / "save/notifications.json")};
                 },
                 1},
        NotAFile{"StoreFifo",
                 [](const fs::path& dir) {
                   return std::pair{std::vector<std::string>{}, MakeFifo(dir / "save/player.db")};
                 },
                 1}),
    [](const testing::TestParamInfo<NotAFile>& info) { return info.param.name; });

// Master data and scripts are small; a file far beyond that is refused with its size, not read whole.
TEST(OversizedInputTest, MasterDataAndScriptsHaveASizeBound) {
  testsupport::TempDir dir;
  const fs::path data = dir.Path() / "data";
  fs::copy(DataDirectory, data, fs::copy_options::recursive);
  const fs::path group = data / "masterdata" / "MasterDataN.json";
  // JSON allows trailing whitespace, so the padded table still parses and its size is the only
  // reason to refuse it.
  WriteBytes(group, ReadBytes(group) + std::string(17 * 1024 * 1024, ' '));
  const auto tables = Launch(dir.Path() / "save", {"--data-dir", data.string()});
  EXPECT_EQ(tables.exitCode, 2);
  EXPECT_EQ(LineCount(tables.err), 1) << tables.err;
  EXPECT_THAT(tables.err, testing::HasSubstr(group.string() + ": is larger than 16 MiB"));

  const fs::path script = dir.Path() / "script.txt";
  // Each line is 40 bytes, so the loop stops after 104858 lines at 4194320 bytes, 16 over the
  // limit. The script is otherwise valid, which leaves its size as the only fault.
  std::string comments;
  while (comments.size() <= 4 * 1024 * 1024) comments += "# a long script of nothing but comments\n";
  WriteBytes(script, comments + "quit\n");
  const auto scripted = Launch(dir.Path() / "save", {"--script", script.string()});
  EXPECT_EQ(scripted.exitCode, 2);
  EXPECT_EQ(LineCount(scripted.err), 1) << scripted.err;
  EXPECT_THAT(scripted.err, testing::HasSubstr(script.string() + ": is larger than 4 MiB"));
}

// A save directory the game cannot write to is one clear line and exit 1, whatever blocks it.
TEST(UnwritableSaveTest, IsReportedInOneLineNamingThePlace) {
  testsupport::TempDir dir;
  const fs::path blockedStore = dir.Path() / "store-is-a-folder";
  // A directory at the store's own path blocks the database file although the save directory
  // around it can be written.
  fs::create_directories(blockedStore / "player.db");
  // Each pair is the save directory and the path the message must name: the store inside it in the
  // first case, the directory itself in the second.
  const std::vector<std::pair<fs::path, fs::path>> cases = {
      {blockedStore, blockedStore / "player.db"},
      // Not even root may create a folder here.
      {"/proc/brindle-mart-save", "/proc/brindle-mart-save"},
  };
  for (const auto& [save, named] : cases) {
    const auto result = Launch(save);
    EXPECT_EQ(result.exitCode, 1) << save;
    EXPECT_EQ(LineCount(result.err), 1) << result.err;
    EXPECT_THAT(result.err, testing::HasSubstr(named.string()));
  }
}

}  // namespace
