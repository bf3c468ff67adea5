#include "unit/flow/FlowScene.h"

#include "game/Constants/CustomLayers.h"

namespace flow {

FlowScene::FlowScene(const std::filesystem::path& saveDirectory, Setup setup) {
  engine::app::ApplicationOptions options;
  options.saveDirectory = saveDirectory;
  options.dataDirectory = std::filesystem::path(BRINDLE_SOURCE_DIR) / "data";
  options.appVersion = "1.0.0";
  options.seed = 7;
  application = std::make_unique<engine::app::Application>(options);
  engine::Scene& scene = application->GetScene();
  if (setup.fakeAnalytics) scene.Provide<engine::services::Analytics>(analytics);
  scene.Provide<engine::services::Review>(review);
  scene.Provide<engine::services::AdMediation>(ads);
  bindings = std::make_unique<Brindle::Scene::PlatformBindings>(scene);
  Brindle::Constants::CustomLayers::Register();
  scene.BuildDeferred([&] {
    managers = Brindle::Scene::ManagersBuilder::Build(scene, options.dataDirectory, options.appVersion);
    if (setup.groups) managers.masterData->masterDataGroups = *setup.groups;
    int index = 0;
    for (const auto& kinds : setup.managers) {
      auto& object = scene.CreateGameObject("Test" + std::to_string(index++) + " MiniGame");
      auto& miniGame = object.AddComponent<TestMiniGameManager>();
      miniGame.kinds = kinds;
      miniGames.push_back(&miniGame);
      managers.application->miniGameManagers.emplace_back(&miniGame);
    }
  });
  Frames(1);
}

FlowScene::~FlowScene() {
  application->GetScene().DestroyAllNow();
  bindings.reset();
}

void FlowScene::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) application->GetScene().Frame(1.0f / 60.0f);
}

TestMiniGameManager& FlowScene::Current() {
  return *static_cast<TestMiniGameManager*>(managers.application->CurrentMiniGame()->Value());
}

}  // namespace flow
