#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "StoredStateChecks.h"
#include "support/ProcessRunner.h"
#include "support/TempDir.h"

using testsupport::RunProcess;

namespace {

namespace fs = std::filesystem;

const fs::path DataDirectory = fs::path(BRINDLE_SOURCE_DIR) / "data";

int LineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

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
  for (std::size_t i = 0; i < size; ++i) bytes.push_back(static_cast<char>(i * 7 + 13));
  return bytes;
}

std::vector<fs::path> SetAside(const fs::path& save) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(save)) {
    if (entry.path().filename().string().starts_with("player.db.corrupt-")) found.push_back(entry.path());
  }
  return found;
}

// How a save gets damaged: given the bytes of a healthy save, the bytes found at the next launch.
struct Damage {
  std::string name;
  std::function<std::string(std::string)> apply;
};

class DamagedSaveTest : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSaveTest, IsSetAsideAndTheGameStartsFresh) {
  testsupport::TempDir dir;
  const fs::path database = dir.Path() / "player.db";
  ASSERT_EQ(Launch(dir.Path()).exitCode, 0);
  const std::string damaged = GetParam().apply(ReadBytes(database));
  for (const char* companion : {"player.db-wal", "player.db-shm"}) fs::remove(dir.Path() / companion);
  WriteBytes(database, damaged);

  const auto result = Launch(dir.Path());
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<fs::path> moved = SetAside(dir.Path());
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_THAT(moved.front().filename().string(), testing::MatchesRegex(R"(player\.db\.corrupt-[0-9]+)"));
  EXPECT_EQ(ReadBytes(moved.front()), damaged) << "the evidence is kept as found";
  EXPECT_THAT(result.err, testing::HasSubstr(moved.front().filename().string()));
  EXPECT_EQ(integration::IntegrityCheck(database), "ok");
  integration::ExpectStoredValuesInRange(integration::StoredValues(database), DataDirectory);
}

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
  ASSERT_EQ(Launch(save).exitCode, 0);
  const auto before = integration::StoredValues(save / "player.db");

  const auto result = Launch(save, {"--data-dir", data.string()});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(LineCount(result.err), 1) << result.err;
  EXPECT_THAT(result.err, testing::HasSubstr(GetParam().file));
  EXPECT_THAT(result.err, testing::HasSubstr(GetParam().row + ": field \"" + GetParam().field + "\""));
  EXPECT_EQ(integration::StoredValues(save / "player.db"), before);
}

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

// A save directory the game cannot write to is one clear line and exit 1, whatever blocks it.
TEST(UnwritableSaveTest, IsReportedInOneLineNamingThePlace) {
  testsupport::TempDir dir;
  const fs::path blockedStore = dir.Path() / "store-is-a-folder";
  fs::create_directories(blockedStore / "player.db");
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
