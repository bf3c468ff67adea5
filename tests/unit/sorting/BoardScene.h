#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/services/FakeHaptics.h"
#include "game/Enums/SceneStateType.h"
#include "game/MiniGames/Sorting/SortingBoardManagerBase.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/PlatformBindings.h"
#include "support/TempDir.h"

namespace sorting {

// One headless launch of the game with the sorting and shelving sets as its mini-games, on the
// authored tables of a group, waiting on the title of the given stored stage.
class BoardScene {
 public:
  using Manager = Brindle::MiniGames::Sorting::SortingBoardManagerBase;
  static constexpr float FrameTime = 1.0f / 60.0f;

  explicit BoardScene(int stageCount, const std::string& group = "MasterDataM", int seed = 7);
  ~BoardScene();
  BoardScene(const BoardScene&) = delete;
  BoardScene& operator=(const BoardScene&) = delete;

  engine::Scene& Scene() { return application->GetScene(); }
  engine::input::Input& Input() { return application->GetInput(); }
  engine::audio::HeadlessAudioDevice& Audio();
  Brindle::Enums::SceneStateType SceneState();
  // The manager of the current stage's kind.
  Manager& Current();

  void Frame();
  void Frames(int count);
  // Runs frames until done() holds, at most maxFrames; returns whether it held.
  bool RunUntil(const std::function<bool()>& done, int maxFrames);
  // Presses at a screen point for one frame, releases, and lets the goods land.
  void TapAt(engine::Vector2 screenPoint);
  // Taps where the current set's camera shows a world point.
  void TapAtWorld(const engine::Vector3& point);
  // Taps the middle of a slot's collider.
  void Tap(engine::GameObject& slot);
  // Taps the middle of the side of a box's collider that faces the camera.
  void TapBox(engine::GameObject& box);

  // The slot objects of box b, and the good in a slot (nullptr when empty) or in the hand.
  engine::GameObject& SlotOf(std::size_t box, std::size_t slot);
  static engine::GameObject* GoodIn(engine::GameObject& slot);
  engine::GameObject* Held();
  // Every slot's good's name, box after box ("" for an empty slot).
  std::vector<std::string> Layout();

  // Called in every frame's input phase, after the frame's input was cleared.
  std::function<void(engine::input::Input&)> onInput;

  testsupport::TempDir directory;
  // Stands in for the device's haptics; made before the game, so it outlives it.
  engine::services::FakeHaptics haptics;
  std::unique_ptr<engine::app::Application> application;
  std::unique_ptr<Brindle::Scene::PlatformBindings> bindings;
  Brindle::Scene::GameManagers managers;
  std::vector<Manager*> boards;

 private:
  std::function<void(engine::input::Input&)> _tap;
};

}  // namespace sorting
