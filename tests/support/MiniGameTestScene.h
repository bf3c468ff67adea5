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
#include "game/MiniGames/MiniGameManagerBase.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/PlatformBindings.h"
#include "support/TempDir.h"

namespace testsupport {

// One headless launch of the game with a single mini-game set, at a stored stage of one group of the
// tables in dataDirectory,
// with advertisements completing at once. Input is injected in each frame's input phase.
class MiniGameTestScene {
 public:
  using Build = std::function<Brindle::MiniGames::MiniGameManagerBase&(engine::Scene&,
                                                                       const Brindle::Scene::GameManagers&)>;
  static constexpr float FrameTime = 1.0f / 60.0f;
  static constexpr int Second = 60;

  MiniGameTestScene(const std::filesystem::path& dataDirectory, const std::string& group, int stageCount,
                    Build build);
  ~MiniGameTestScene();
  MiniGameTestScene(const MiniGameTestScene&) = delete;
  MiniGameTestScene& operator=(const MiniGameTestScene&) = delete;

  engine::Scene& Scene() { return application->GetScene(); }
  Brindle::Enums::SceneStateType SceneState();

  // Leaves the title for play, as the start button does.
  void Start();
  void Frame();
  void Frames(int count);
  // Runs frames until done() holds, at most maxFrames; returns whether it held.
  bool RunUntil(const std::function<bool()>& done, int maxFrames);

  // Pointer actions, injected at the next frame's input phase.
  void Press(engine::Vector2 at);
  void Move(engine::Vector2 to);
  void Release();
  // Press and release in two frames.
  void Tap(engine::Vector2 at);
  // Presses and releases a visible UI button by its object name; false when none is pressable.
  bool PressButton(std::string_view buttonName);

  // Called in every frame's input phase, after the queued pointer action.
  std::function<void(engine::input::Input&)> onInput;

  TempDir directory;
  std::unique_ptr<engine::app::Application> application;
  std::unique_ptr<Brindle::Scene::PlatformBindings> bindings;
  Brindle::Scene::GameManagers managers;
  Brindle::MiniGames::MiniGameManagerBase* manager = nullptr;

 private:
  std::function<void(engine::input::Input&)> _next;
};

}  // namespace testsupport
