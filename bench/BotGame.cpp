/*
 * Drives the whole game inside the benchmark process and times its frames. The constructor writes
 * a save into a scratch directory, builds the scene on it and runs one frame; callers then step it
 * with Frame or let PlayNextStage collect timings. Both advance the scene by the same fixed step,
 * so game time does not depend on how fast the machine is.
 */
#include "BotGame.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "game/Managers/MasterDataManager.h"
#include "game/Scene/GameSceneBuilder.h"

namespace {

using Brindle::Enums::MiniGameStateType;
using Brindle::Enums::SceneStateType;
using Clock = std::chrono::steady_clock;

constexpr float FrameSeconds = 1.0f / 60.0f;
// Enough frames to reach play and finish a checkout, with room to spare.
constexpr int MaxFrames = 60 * 60 * 3;
constexpr const char* AppVersion = "bench";

// The authored tables beside this file's folder, as in the source tree.
const std::filesystem::path DataDirectory = std::filesystem::path(BRINDLE_SOURCE_DIR) / "data";

}  // namespace

BotGame::BotGame(engine::app::DisplayMode display, bool autoplay, int storedStage) {
  engine::app::ApplicationOptions options;
  options.display = display;
  // A fixed seed gives each game built here the same random start, which keeps timings comparable.
  options.seed = 11;
  // As --autoplay runs: house ads load and finish at once.
  options.ads = engine::services::AdSettings::Parse("instant");
  options.saveDirectory = _save.Path();
  options.dataDirectory = DataDirectory;
  options.appVersion = AppVersion;
  _application = std::make_unique<engine::app::Application>(options);
  _bindings = std::make_unique<Brindle::Scene::PlatformBindings>(_application->GetScene());
  engine::store::KeyValueStore& store = _application->GetStore();
  // The save has to be in the store before Build creates the objects that start from it. The
  // version is the application's own with a "v" in front: "vbench".
  store.SetString("Version", std::string("v") + AppVersion);
  store.SetString("MasterDataName", "MasterDataM");
  store.SetInt("StageCount", storedStage);
  Brindle::Scene::GameOptions game;
  game.autoplay = autoplay;
  Brindle::Scene::GameSceneBuilder::Build(*_application, game);
  Frame();
  // Can be null, so OnTitle and PlayNextStage test it; InPlay does not and relies on its caller.
  _manager = _application->GetScene().FindComponent<Brindle::Managers::ApplicationManager>(true);
}

BotGame::~BotGame() {
  // Runs before the members are destroyed, so the scene's objects go while the application and
  // bindings still exist.
  _application->GetScene().DestroyAllNow();
}

void BotGame::Frame() {
  _application->GetScene().Frame(FrameSeconds);
}

bool BotGame::OnTitle() {
  return _manager && _manager->SceneState()->Value() == SceneStateType::Title;
}

std::vector<double> BotGame::PlayNextStage(const std::vector<MiniGameStateType>& kinds) {
  std::vector<double> frames;
  // The cap of 10800 frames, three minutes of game time, covers waiting and play together. The
  // result is empty if play was never reached.
  for (int frame = 0; frame < MaxFrames && _manager; ++frame) {
    // Read before the frame runs, so the frame that leaves play is still counted and the next pass
    // stops.
    const bool inPlay = InPlay(kinds);
    if (!inPlay && !frames.empty()) break;
    const Clock::time_point start = Clock::now();
    Frame();
    const double nanoseconds = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    if (inPlay) frames.push_back(nanoseconds);
  }
  return frames;
}

std::optional<int> BotGame::FirstStageOf(MiniGameStateType kind) {
  auto* masterData = _application->GetScene().FindComponent<Brindle::Managers::MasterDataManager>(true);
  if (!masterData) return std::nullopt;
  for (const auto& [number, stage] : masterData->StageWiseDictionary()) {
    if (number > 1 && stage->MiniGame() == kind) return number;
  }
  return std::nullopt;
}

bool BotGame::InPlay(const std::vector<MiniGameStateType>& kinds) {
  return _manager->SceneState()->Value() == SceneStateType::InGame &&
         std::find(kinds.begin(), kinds.end(), _manager->MiniGameState()->Value()) != kinds.end();
}

double Percentile(std::vector<double> samples, double fraction) {
  std::sort(samples.begin(), samples.end());
  // Nearest rank, counted from 1: 150 samples at 0.99 give ceil(148.5) = 149, which is index 148.
  // The clamp lifts a fraction of 0 to rank 1. There must be at least one sample.
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
  return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}
