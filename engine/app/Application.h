#pragma once

#include <memory>

#include "engine/app/ApplicationOptions.h"
#include "engine/app/FrameStats.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenRunner.h"

namespace engine::app {

// Owns one run: the scene with its subsystems (input, store, tweens), the frame loop and the
// run report. The game builds its scene between construction and Run().
class Application {
 public:
  // Prepares the save directory and opens the store; throws platform::PathError or
  // store::StoreError when the save directory cannot be used.
  explicit Application(ApplicationOptions options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Scene& GetScene() { return *_scene; }
  input::Input& GetInput() { return _input; }
  store::KeyValueStore& GetStore() { return *_store; }
  const ApplicationOptions& Options() const { return _options; }

  // Ends the run after the current frame.
  void RequestQuit() { _quitRequested = true; }
  // Runs frames until the frame or game-time limit or a quit request, then writes the report.
  // Returns the process exit code.
  int Run();

 private:
  bool LimitReached() const;
  void WriteReport(double wallSeconds) const;

  ApplicationOptions _options;
  input::Input _input;
  std::unique_ptr<store::KeyValueStore> _store;
  std::unique_ptr<Scene> _scene;
  std::unique_ptr<tween::TweenRunner> _tweens;
  FrameStats _frameStats;
  bool _quitRequested = false;
};

}  // namespace engine::app
