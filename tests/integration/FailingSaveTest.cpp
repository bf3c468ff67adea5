#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "LiveRun.h"
#include "StoredStateChecks.h"
#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/tween/DelayedCall.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiObjects.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const fs::path DataDirectory = fs::path(BRINDLE_SOURCE_DIR) / "data";

int LineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Where the game's code writes the save from: each catch point of the engine.
enum class WritePlace { Update, Routine, Tween, UiClick, Destroy };

constexpr std::int64_t FailingFrame = 5;

engine::Routine WriteAtFrame(engine::store::KeyValueStore* store, const engine::Time* time) {
  while (time->frameCount() < FailingFrame) {
    engine::wait::NextFrame next;
    co_await next;
  }
  store->SetInt("Probe", 1);
}

// Writes the save from its place at FailingFrame, after pulling the save's file away so the write fails;
// counts the frames whose LateUpdate ran.
class SaveWriter : public engine::Component {
 public:
  explicit SaveWriter(WritePlace place) : _place(place) {}

  std::int64_t lateUpdates = 0;

 protected:
  void Start() override {
    if (_place == WritePlace::Routine) StartRoutine(WriteAtFrame(&Store(), &GetTime()));
    if (_place == WritePlace::Tween) {
      engine::tween::DelayedCall(GetScene(), (FailingFrame - 0.5f) / 60.0f,
                                 [this] { Store().SetInt("Probe", 1); });
    }
    if (_place == WritePlace::UiClick) {
      engine::GameObject& object = engine::ui::CreateUiObject(GetScene(), "Save Button");
      object.AddComponent<engine::ui::Image>();
      _button = &object.AddComponent<engine::ui::Button>();
      _button->OnClick().AddListener([this] { Store().SetInt("Probe", 1); });
    }
  }
  void Update() override {
    if (GetTime().frameCount() == FailingFrame - 1) {
      fs::rename(Store().Path(), Store().Path().string() + ".pulled");
    }
    if (GetTime().frameCount() != FailingFrame) return;
    if (_place == WritePlace::Update) Store().SetInt("Probe", 1);
    if (_place == WritePlace::UiClick) engine::ui::Click(*_button);
    if (_place == WritePlace::Destroy) GetScene().Destroy(GetGameObject());
  }
  void LateUpdate() override { ++lateUpdates; }
  void OnDestroy() override {
    if (_place == WritePlace::Destroy) Store().SetInt("Probe", 1);
  }

 private:
  engine::store::KeyValueStore& Store() { return GetScene().Locate<engine::store::KeyValueStore>(); }

  WritePlace _place;
  engine::ui::Button* _button = nullptr;
};

struct CatchPointCase {
  std::string name;
  WritePlace place;
  // Whether the rest of the failing frame is skipped: a destruction finishes first.
  bool endsAtOnce;
};

void PrintTo(const CatchPointCase& place, std::ostream* out) {
  *out << place.name;
}

class CatchPointTest : public testing::TestWithParam<CatchPointCase> {};

// No catch point of the engine swallows a failed save write: the run ends in that frame with exit 1 and
// one line naming the save and the cause.
TEST_P(CatchPointTest, AFailedSaveWriteEndsTheRunInThatFrame) {
  testsupport::TempDir dir;
  engine::app::ApplicationOptions options;
  options.saveDirectory = dir.Path();
  options.dataDirectory = DataDirectory;
  options.frames = 60;
  engine::app::Application application(options);
  auto& writer = application.GetScene().CreateGameObject("Writer").AddComponent<SaveWriter>(GetParam().place);

  testing::internal::CaptureStderr();
  const int exitCode = application.Run();
  const std::string errors = testing::internal::GetCapturedStderr();

  EXPECT_EQ(exitCode, 1);
  EXPECT_EQ(LineCount(errors), 1) << errors;
  EXPECT_THAT(errors, HasSubstr((dir.Path() / "player.db").string() + " cannot be written"));
  EXPECT_THAT(errors, HasSubstr("deleted or renamed"));
  EXPECT_EQ(application.GetScene().GetTime().frameCount(), FailingFrame);
  if (GetParam().place != WritePlace::Destroy) {
    EXPECT_EQ(writer.lateUpdates, GetParam().endsAtOnce ? FailingFrame - 1 : FailingFrame);
  }
}

INSTANTIATE_TEST_SUITE_P(Places, CatchPointTest,
                         testing::Values(CatchPointCase{"Update", WritePlace::Update, true},
                                         CatchPointCase{"Routine", WritePlace::Routine, true},
                                         CatchPointCase{"Tween", WritePlace::Tween, true},
                                         CatchPointCase{"UiClick", WritePlace::UiClick, true},
                                         CatchPointCase{"Destroy", WritePlace::Destroy, false}),
                         [](const testing::TestParamInfo<CatchPointCase>& info) { return info.param.name; });

std::vector<std::string> AutoplayArguments(const fs::path& save, const fs::path& report) {
  return {"--headless", "--autoplay",          "--stages",   "1000",        "--seed",   "5",
          "--now",      "2026-03-27T10:00:00", "--save-dir", save.string(), "--report", report.string()};
}

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

// What the run ended with holds together: the save is sound and holds every stage it finished, no log
// is left beside it, and the report's final values are what the save holds (nothing that memory had
// and the save did not).
void ExpectProgressKept(const integration::LiveRun& run, const fs::path& save, const fs::path& report) {
  const fs::path database = save / "player.db";
  ASSERT_FALSE(run.FinishedStages().empty()) << run.Output();
  EXPECT_EQ(integration::IntegrityCheck(database), "ok");
  EXPECT_FALSE(fs::exists(save / "player.db-wal"));
  EXPECT_GE(integration::StoredStage(database), run.FinishedStages().back()) << run.Output();
  const nlohmann::json json = ReadJson(report);
  EXPECT_EQ(json["stages"].size(), run.FinishedStages().size());
  std::map<std::string, std::string> reported;
  for (const auto& [key, value] : json["final"].items()) {
    reported[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  EXPECT_EQ(reported, integration::StoredValues(database));
  integration::ExpectStoredValuesInRange(integration::StoredValues(database), DataDirectory);
}

// A file-size limit stands in for a nearly full disk: the save's log soon cannot grow. The run plays on
// until then and ends with exit 1 and one line, keeping the progress it saved.
TEST(FailingDiskTest, AWholeRunOnANearlyFullDiskEndsWithExitOneAndKeepsItsProgress) {
  testsupport::TempDir dir;
  const fs::path save = dir.Path() / "save";
  const fs::path report = dir.Path() / "report.json";
  integration::LiveRun run(AutoplayArguments(save, report), {.fileSizeBytes = 256 * 1024});
  const std::optional<int> exitCode = run.WaitForExit(std::chrono::minutes(4));
  ASSERT_TRUE(exitCode) << "still running: " << run.Output();
  EXPECT_EQ(*exitCode, 1);
  const std::string errors = run.Errors();
  EXPECT_EQ(LineCount(errors), 1) << errors;
  EXPECT_THAT(errors, HasSubstr((save / "player.db").string() + " cannot be written"));
  ExpectProgressKept(run, save, report);
}

// Another process holds the database: the game's next write gives up after its busy wait, and the run ends
// with exit 1 and one line instead of hanging or going on without its save.
TEST(FailingDiskTest, ASaveLockedByAnotherProcessEndsTheRunWithExitOne) {
  testsupport::TempDir dir;
  const fs::path save = dir.Path() / "save";
  const fs::path report = dir.Path() / "report.json";
  integration::LiveRun run(AutoplayArguments(save, report));
  ASSERT_TRUE(run.ReadUntilStages(1, std::chrono::minutes(4))) << run.Output();
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open((save / "player.db").c_str(), &holder), SQLITE_OK);
  sqlite3_busy_timeout(holder, 10000);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const std::optional<int> exitCode = run.WaitForExit(std::chrono::minutes(2));
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  ASSERT_TRUE(exitCode) << "still running: " << run.Output();
  EXPECT_EQ(*exitCode, 1);
  const std::string errors = run.Errors();
  EXPECT_EQ(LineCount(errors), 1) << errors;
  EXPECT_THAT(errors, HasSubstr("cannot be written: database is locked"));
  ExpectProgressKept(run, save, report);
}

}  // namespace
