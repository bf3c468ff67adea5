#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/Automation/MiniGameStrategy.h"
#include "game/Enums/SceneStateType.h"
#include "game/MiniGames/MiniGameManagerBase.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/PlatformBindings.h"
#include "support/TempDir.h"

namespace testsupport {

// One headless launch of the game with a single mini-game built into it, on the authored tables of a
// master data group, at a stored stage of that mini-game's kind. The stage waits on its title until
// StartInGame.
class MiniGameStageScene {
 public:
  using Build = std::function<Brindle::MiniGames::MiniGameManagerBase&(engine::Scene&,
                                                                       const Brindle::Scene::GameManagers&)>;
  static constexpr float FrameTime = 1.0f / 60.0f;

  MiniGameStageScene(const std::string& group, int stageCount, const Build& build, std::uint64_t seed = 7);
  ~MiniGameStageScene();
  MiniGameStageScene(const MiniGameStageScene&) = delete;
  MiniGameStageScene& operator=(const MiniGameStageScene&) = delete;

  engine::Scene& Scene() { return application->GetScene(); }
  engine::input::Input& Input() { return application->GetInput(); }
  Brindle::Enums::SceneStateType SceneState();

  // Runs the title, then starts play.
  void StartInGame();
  void Frame();
  void Frames(int count);
  // Runs frames until done() holds, at most maxFrames; returns whether it held.
  bool RunUntil(const std::function<bool()>& done, int maxFrames);
  // Lets the strategy act in every frame of play from now on.
  void PlayWith(Brindle::Automation::MiniGameStrategy& strategy);

  // Called in every frame's input phase, after the frame's input was cleared.
  std::function<void(engine::input::Input&)> onInput;

  TempDir directory;
  std::unique_ptr<engine::app::Application> application;
  std::unique_ptr<Brindle::Scene::PlatformBindings> bindings;
  Brindle::Scene::GameManagers managers;
  Brindle::MiniGames::MiniGameManagerBase* manager = nullptr;
};

}  // namespace testsupport
