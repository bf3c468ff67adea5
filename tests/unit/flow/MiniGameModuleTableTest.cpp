/*
 * Plugs a made-up curling mini-game into the module table and runs the real application over it,
 * to show that the loader, scene builder, bot and reporter need nothing but the module.
 * FakeCurling supplies the callbacks, WriteCurlingData turns the first stage into a curling stage,
 * and PlayOneStage builds, runs and reads back the report. The data has to be written and the
 * module registered before the run starts. Errors from loading or building leave PlayOneStage as
 * exceptions.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Required.h"
#include "engine/core/UnsetFieldsError.h"
#include "game/Automation/MiniGameStrategy.h"
#include "game/MiniGames/MiniGameModuleTable.h"
#include "game/Scene/GameSceneBuilder.h"
#include "game/Scene/PlatformBindings.h"
#include "game/Schemas/MasterDataError.h"
#include "support/TempDir.h"
#include "unit/flow/TestMiniGameManager.h"

namespace flow {
namespace {

using Brindle::MiniGames::MiniGameModule;
using Brindle::MiniGames::MiniGameModuleTable;
using Kind = TestMiniGameManager::Kind;

// A mini-game nobody has built yet, wired as a real one is: it needs the audio manager.
class FakeCurlingManager : public TestMiniGameManager {
 public:
  // Registers itself with the owner under this name, which is the name the unset-field error
  // prints.
  engine::Required<Brindle::Managers::AudioManager> audio{this, "audio"};
};

// Wins the stage with two stars after a second of play, and counts its frames.
class FakeCurlingStrategy : public Brindle::Automation::MiniGameStrategy {
 public:
  static constexpr int PlayFrames = 60;

  // Keeps a reference to the caller's counter, so the count can still be read after the run has
  // dropped the strategy.
  explicit FakeCurlingStrategy(int& acts) : _acts(acts) {}
  void Act(engine::Scene& scene, engine::input::Input&) override {
    // The equality test makes the stage finish once, on the 60th call, even if more calls
    // followed.
    if (++_acts == PlayFrames) scene.FindComponent<FakeCurlingManager>()->Finish(2);
  }

 private:
  int& _acts;
};

// The callbacks capture this, so the object must outlive the registered module; the tests declare
// it first for that reason. wireAudio is read when the scene is built, but sampleFrames is copied
// when Module() is called and has to be set before that.
struct FakeCurling {
  bool sampleFrames = true;
  bool wireAudio = true;
  int acts = 0;

  MiniGameModule Module() {
    MiniGameModule module;
    module.name = "FakeCurling";
    module.kinds = {Kind::Curling};
    module.sampleFrames = sampleFrames;
    module.build =
        [this](engine::Scene& scene,
               const Brindle::Scene::GameManagers& managers) -> Brindle::MiniGames::MiniGameManagerBase& {
      auto& manager = scene.CreateGameObject("Curling MiniGame").AddComponent<FakeCurlingManager>();
      manager.kinds = {Kind::Curling};
      if (wireAudio) manager.audio = managers.audio;
      return manager;
    };
    // An empty result accepts the parameters. A string rejects them, and its text becomes part of
    // the loader's error.
    module.checkParameters = [](Kind, const std::string& parameters) -> std::optional<std::string> {
      if (parameters == "crooked") return "a fake curling lane cannot be crooked";
      return std::nullopt;
    };
    // The seed is ignored because the strategy makes no random choice.
    module.makeStrategy = [this](std::uint64_t) { return std::make_shared<FakeCurlingStrategy>(acts); };
    return module;
  }
};

// The authored data with one group whose first stage is a curling stage with these parameters.
void WriteCurlingData(const std::filesystem::path& directory, const std::string& parameters) {
  // Starts from the authored tables so that everything except the first stage stays valid for the
  // loader.
  const std::filesystem::path authored = std::filesystem::path(BRINDLE_SOURCE_DIR) / "data" / "masterdata";
  std::filesystem::create_directories(directory / "masterdata");
  nlohmann::json group = nlohmann::json::parse(std::ifstream(authored / "MasterDataM.json"));
  group["stage"][0]["miniGame"] = static_cast<int>(Kind::Curling);
  group["stage"][0]["miniGameParameters"] = parameters;
  // The stream is a temporary, so the file is flushed and closed at the end of the statement,
  // before anything loads it.
  std::ofstream(directory / "masterdata" / "MasterDataM.json") << group.dump();
  std::ofstream(directory / "masterdata" / "groups.json")
      << R"([{"weight": 1, "masterData": "MasterDataM"}])";
}

class MiniGameModuleTableTest : public ::testing::Test {
 protected:
  // Runs the whole game with autoplay for one stage and returns its report.
  nlohmann::json PlayOneStage() {
    engine::app::ApplicationOptions options;
    options.saveDirectory = save.Path();
    options.dataDirectory = data.Path();
    options.appVersion = "1.0.0";
    options.seed = 7;
    options.frames = 20000;
    options.ads = engine::services::AdSettings::Parse("instant");
    options.reportPath = save.Path() / "report.json";
    engine::app::Application application(options);
    {
      // Declared inside the block so that the bindings are released before the application they
      // were made from.
      const Brindle::Scene::PlatformBindings bindings(application.GetScene());
      Brindle::Scene::GameOptions game;
      game.autoplay = true;
      game.stages = 1;
      Brindle::Scene::GameSceneBuilder::Build(application, game);
      application.Run();
      // Destroys the scene's objects while the bindings still exist; leaving it to the
      // application's destructor would reverse that order.
      application.GetScene().DestroyAllNow();
    }
    return nlohmann::json::parse(std::ifstream(*options.reportPath));
  }

  testsupport::TempDir data;
  testsupport::TempDir save;
};

TEST_F(MiniGameModuleTableTest, TheLoaderAsksTheModuleAboutAStagesParameters) {
  WriteCurlingData(data.Path(), "crooked");
  FakeCurling curling;
  // The registration lasts as long as this object. Being declared after curling, it ends before
  // the callbacks lose their target.
  const MiniGameModuleTable::ScopedModule module(curling.Module());
  try {
    PlayOneStage();
    FAIL() << "crooked parameters loaded";
  } catch (const Brindle::Schemas::MasterDataError& e) {
    // Rows are numbered from 1 in the message, so stage[0] is reported as row 1.
    EXPECT_NE(std::string(e.what()).find("stage row 1: field \"miniGameParameters\""), std::string::npos)
        << e.what();
    EXPECT_NE(std::string(e.what()).find("a fake curling lane cannot be crooked"), std::string::npos)
        << e.what();
  }
}

TEST_F(MiniGameModuleTableTest, TheBuilderTheBotAndTheReporterPlayAFakeModulesStage) {
  WriteCurlingData(data.Path(), "");
  for (const bool sampleFrames : {true, false}) {
    SCOPED_TRACE(sampleFrames ? "sampled" : "not sampled");
    FakeCurling curling;
    curling.sampleFrames = sampleFrames;
    const MiniGameModuleTable::ScopedModule module(curling.Module());
    const nlohmann::json report = PlayOneStage();
    ASSERT_EQ(report["stages"].size(), 1u) << report.dump();
    const nlohmann::json& stage = report["stages"][0];
    EXPECT_EQ(stage["kind"], "Curling");
    EXPECT_EQ(stage["result"], "victory");
    EXPECT_EQ(stage["stars"], 2);
    // Exactly 60 shows both that the bot acted until the win and that it was not called again
    // afterwards.
    EXPECT_EQ(curling.acts, FakeCurlingStrategy::PlayFrames);
    // The play's frames are sampled only when its module asks for it; the first frame, before the game
    // says what to sample, always is.
    const nlohmann::json& frameMs = report["frameMs"];
    // With a single sample the mean equals the maximum. Once the play's frames are sampled too,
    // their differing times pull the mean below the maximum.
    EXPECT_EQ(frameMs["mean"] == frameMs["max"], !sampleFrames) << frameMs.dump();
    // The second pass must begin with a fresh save; otherwise it would carry on from the progress
    // of the first and not meet the curling stage.
    std::filesystem::remove_all(save.Path() / "player.db");
  }
}

TEST_F(MiniGameModuleTableTest, AModuleThatLeavesARequiredFieldUnsetStopsTheBuildWithOneLine) {
  WriteCurlingData(data.Path(), "");
  FakeCurling curling;
  curling.wireAudio = false;
  const MiniGameModuleTable::ScopedModule module(curling.Module());
  try {
    PlayOneStage();
    FAIL() << "the scene was built with its wiring unset";
  } catch (const engine::UnsetFieldsError& e) {
    EXPECT_STREQ(e.what(), "required fields not set: object \"Curling MiniGame\" FakeCurlingManager.audio");
  }
  // The build failed before the first frame, so the bot never acted.
  EXPECT_EQ(curling.acts, 0);
}

}  // namespace
}  // namespace flow
