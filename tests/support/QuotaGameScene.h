#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/Enums/SceneStateType.h"
#include "game/MiniGames/Quota/QuotaMiniGameManagerBase.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/PlatformBindings.h"
#include "support/TempDir.h"

namespace testsupport {

// One headless launch of the game with a single conveyor-line mini-game (distributing or catching)
// built into it, on the authored tables of a group at a stored stage of that game. Advertisements are
// the desktop house ads completing at once. The tables come from dataDirectory.
class QuotaGameScene {
 public:
  using State = Brindle::MiniGames::Quota::QuotaState;
  using Build = std::function<Brindle::MiniGames::Quota::QuotaMiniGameManagerBase&(
      engine::Scene&, const Brindle::Scene::GameManagers&)>;
  static constexpr float FrameTime = 1.0f / 60.0f;
  static constexpr int Second = 60;

  QuotaGameScene(Build build, const std::filesystem::path& dataDirectory, int stageCount,
                 const std::string& group = "MasterDataM");
  ~QuotaGameScene();
  QuotaGameScene(const QuotaGameScene&) = delete;
  QuotaGameScene& operator=(const QuotaGameScene&) = delete;

  engine::Scene& Scene() { return application->GetScene(); }
  Brindle::Enums::SceneStateType SceneState();
  State GameState() { return manager->State()->Value(); }
  int Life() { return manager->Life()->Value(); }

  // Leaves the title for play, as the start button does.
  void Start();
  void Frame();
  void Frames(int count);
  // Runs frames until done() holds, at most maxFrames; returns whether it held.
  bool RunUntil(const std::function<bool()>& done, int maxFrames);
  // Presses and releases a visible UI button by its object name; false when none is pressable.
  bool Press(std::string_view buttonName);
  // Whether every main conveyor runs.
  bool LineRuns();

  // Called in every frame's input phase, after the frame's input was cleared.
  std::function<void(engine::input::Input&)> onInput;

  TempDir directory;
  std::unique_ptr<engine::app::Application> application;
  std::unique_ptr<Brindle::Scene::PlatformBindings> bindings;
  Brindle::Scene::GameManagers managers;
  Brindle::MiniGames::Quota::QuotaMiniGameManagerBase* manager = nullptr;

 private:
  bool _releaseNext = false;
  std::optional<engine::Vector2> _pressAt;
};

}  // namespace testsupport
