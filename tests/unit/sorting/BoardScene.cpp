#include "BoardScene.h"

#include <stdexcept>

#include "engine/core/FramePhase.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/Constants/CustomLayers.h"
#include "game/Managers/ApplicationManager.h"
#include "game/Managers/MasterDataManager.h"
#include "game/MiniGames/MiniGameDependencyInjector.h"
#include "game/Scene/ShelvingBuilder.h"
#include "game/Scene/SortingBuilder.h"

namespace sorting {

namespace {

constexpr const char* AppVersion = "test";
// Long enough for a moved good to land.
constexpr int LandingFrames = 24;

engine::app::ApplicationOptions Options(const std::filesystem::path& saveDirectory, int seed) {
  engine::app::ApplicationOptions options;
  options.display = engine::app::DisplayMode::Headless;
  options.seed = static_cast<std::uint64_t>(seed);
  options.saveDirectory = saveDirectory;
  options.dataDirectory = std::filesystem::path(BRINDLE_SOURCE_DIR) / "data";
  options.appVersion = AppVersion;
  options.ads.instant = true;
  return options;
}

}  // namespace

BoardScene::BoardScene(int stageCount, const std::string& group, int seed)
    : application(std::make_unique<engine::app::Application>(Options(directory.Path(), seed))) {
  application->GetScene().Provide<engine::services::Haptics>(haptics);
  bindings = std::make_unique<Brindle::Scene::PlatformBindings>(application->GetScene());
  auto& store = application->GetStore();
  store.SetString("Version", std::string("v") + AppVersion);
  store.SetString("MasterDataName", group);
  store.SetInt("StageCount", stageCount);
  Brindle::Constants::CustomLayers::Register();
  engine::Scene& scene = Scene();
  scene.AddFrameHook(engine::FramePhase::Input, [this](float) {
    if (_tap) {
      _tap(Input());
      _tap = nullptr;
    } else if (onInput) {
      onInput(Input());
    }
  });
  scene.BuildDeferred([&] {
    managers =
        Brindle::Scene::ManagersBuilder::Build(scene, application->Options().dataDirectory, AppVersion);
    auto& injector = scene.CreateGameObject("MiniGameDependencyInjector")
                         .AddComponent<Brindle::MiniGames::MiniGameDependencyInjector>();
    injector.masterDataManager = managers.masterData;
    injector.audioManager = managers.audio;
    injector.applicationManager = managers.application;
    for (const auto& module :
         {Brindle::Scene::SortingBuilder::Module(), Brindle::Scene::ShelvingBuilder::Module()}) {
      auto& manager = static_cast<Manager&>(module.build(scene, managers));
      boards.push_back(&manager);
      managers.application->miniGameManagers.emplace_back(&manager);
    }
  });
  Frames(2);
}

BoardScene::~BoardScene() {
  Scene().DestroyAllNow();
}

engine::audio::HeadlessAudioDevice& BoardScene::Audio() {
  return static_cast<engine::audio::HeadlessAudioDevice&>(Scene().Locate<engine::audio::AudioDevice>());
}

Brindle::Enums::SceneStateType BoardScene::SceneState() {
  return managers.application->SceneState()->Value();
}

BoardScene::Manager& BoardScene::Current() {
  const auto kind = managers.masterData->CurrentStage()->Value()->MiniGame();
  for (Manager* board : boards) {
    const auto& kinds = board->ApplicableMiniGames();
    if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) return *board;
  }
  throw std::logic_error("the current stage is not a sorting board");
}

void BoardScene::Frame() {
  Scene().Frame(FrameTime);
}

void BoardScene::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

bool BoardScene::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frame();
  }
  return done();
}

void BoardScene::TapAt(engine::Vector2 screenPoint) {
  _tap = [screenPoint](engine::input::Input& input) { input.InjectPress(screenPoint); };
  Frame();
  _tap = [](engine::input::Input& input) { input.InjectRelease(); };
  Frame();
  Frames(LandingFrames);
}

void BoardScene::TapAtWorld(const engine::Vector3& point) {
  auto* camera = Current().GetGameObject().GetComponentInChildren<engine::render::Camera>();
  const engine::Vector3 screen = camera->WorldToScreenPoint(point);
  TapAt({screen.x, screen.y});
}

void BoardScene::Tap(engine::GameObject& slot) {
  const auto* collider = slot.GetComponent<engine::physics::BoxCollider>();
  TapAtWorld(slot.GetTransform().TransformPoint(collider->GetCenter()));
}

void BoardScene::TapBox(engine::GameObject& box) {
  // The sets are built with the camera on their local -z side.
  const auto* collider = box.GetComponent<engine::physics::BoxCollider>();
  const engine::Vector3 front =
      collider->GetCenter() - engine::Vector3(0, 0, collider->GetSize().z / 2 - 0.01f);
  TapAtWorld(box.GetTransform().TransformPoint(front));
}

engine::GameObject& BoardScene::SlotOf(std::size_t box, std::size_t slot) {
  return *Current().AllSlots().at(box).at(slot);
}

engine::GameObject* BoardScene::GoodIn(engine::GameObject& slot) {
  return slot.GetTransform().ChildCount() == 1 ? &slot.GetTransform().GetChild(0).GetGameObject() : nullptr;
}

engine::GameObject* BoardScene::Held() {
  return GoodIn(*Current().holdingTransform);
}

std::vector<std::string> BoardScene::Layout() {
  std::vector<std::string> names;
  for (const auto& slots : Current().AllSlots()) {
    for (const auto& slot : slots) {
      engine::GameObject* good = GoodIn(*slot);
      names.push_back(good ? good->GetName() : std::string());
    }
  }
  return names;
}

}  // namespace sorting
