#pragma once

#include <functional>
#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/MiniGames/Curling/CurlingMiniGameManager.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/PlatformBindings.h"
#include "support/TempDir.h"

namespace curling {

// One headless launch of the game with the store and the curling lane as its only mini-game, on the
// authored tables of group "MasterDataM" at stage 7 (a curling stage), waiting on the title.
class CurlingScene {
 public:
  static constexpr float FrameTime = 1.0f / 60.0f;
  static constexpr int CurlingStage = 7;

  explicit CurlingScene(int goodsLevel = 0, int seed = 7);
  ~CurlingScene();
  CurlingScene(const CurlingScene&) = delete;
  CurlingScene& operator=(const CurlingScene&) = delete;

  engine::Scene& Scene() { return application->GetScene(); }
  engine::input::Input& Input() { return application->GetInput(); }
  Brindle::Enums::SceneStateType SceneState();
  Brindle::Enums::CurlingJackpotStateType State() { return manager->State()->Value(); }

  void Frame();
  void Frames(int count);
  // Runs frames until done() holds, at most maxFrames; returns whether it held.
  bool RunUntil(const std::function<bool()>& done, int maxFrames);
  // Starts play and runs until the stone waits for the pull.
  void StartPlay();
  // Presses in the pull area, pulls down by this share of the screen width (negative: up) over a few
  // frames, and lets go in the first frame whose aim is within a degree of aimDegrees.
  void Throw(float pullShare, float aimDegrees = 0);

  // Called in every frame's input phase, after the frame's input was cleared.
  std::function<void(engine::input::Input&)> onInput;

  testsupport::TempDir directory;
  std::unique_ptr<engine::app::Application> application;
  std::unique_ptr<Brindle::Scene::PlatformBindings> bindings;
  Brindle::Scene::GameManagers managers;
  Brindle::MiniGames::Curling::CurlingMiniGameManager* manager = nullptr;
};

}  // namespace curling
