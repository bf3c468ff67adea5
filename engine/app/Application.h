#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/app/ApplicationOptions.h"
#include "engine/app/FrameStats.h"
#include "engine/app/SaveDirectoryLock.h"
#include "engine/app/StartupTrace.h"
#include "engine/app/StopSignals.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiSystem.h"

namespace engine::render {
class GlRenderer;
class SdlWindow;
}  // namespace engine::render

namespace engine::app {

class AutomatedInput;
class PlatformServices;
class ReplayPlayer;
class ReplayRecorder;
class WindowEventPump;

// Owns one run: the scene with its subsystems (input, store, tweens, rendering), the window or
// offscreen context when not headless, the frame loop, the run report and the last screenshot.
// The game builds its scene between construction and Run().
class Application {
 public:
  // Prepares and locks the save directory, opens the store and, unless headless, the window or
  // offscreen context; throws platform::PathError or store::StoreError when the save directory cannot
  // be used (or another game holds it), render::RenderError when there is no display or no OpenGL 3.3,
  // input::ScriptError when the script cannot be read. An offscreen context opens on another thread
  // while the game builds its scene; the first frame's drawing waits for it (and throws its
  // RenderError).
  explicit Application(ApplicationOptions options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Scene& GetScene() { return *_scene; }
  input::Input& GetInput() { return _input; }
  store::KeyValueStore& GetStore() { return *_store; }
  render::RenderSystem& GetRenderSystem() { return *_render; }
  const ApplicationOptions& Options() const { return _options; }
  // The cold start's phases; the game marks its own between construction and Run().
  StartupTrace& Startup() { return _startup; }

  // Ends the run after the current frame.
  void RequestQuit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }
  // Whether the game fills the screen. Only a visible window can; elsewhere the choice is kept so the
  // game's switch still reads back what the player chose. Returns false when the window refused.
  bool IsFullscreen() const { return _fullscreen; }
  bool SetFullscreen(bool fullscreen);
  // Names the game's scene state for script expectations.
  void SetSceneStateSource(std::function<std::string()> source) { _sceneStateSource = std::move(source); }
  // Limits the report's frame times to frames that begin while sampled() holds (every frame by default).
  void SetFrameSampling(std::function<bool()> sampled) { _frameSampling = std::move(sampled); }
  // Adds a field to the report, whose value the game gives when the report is written.
  void SetReportField(std::string key, std::function<nlohmann::json()> value) {
    _reportFields.emplace_back(std::move(key), std::move(value));
  }
  // Runs frames until the frame or game-time limit, a quit request (or the window closes), the end of
  // a headless monkey's events or a stop signal, then writes the report and the screenshot. Headless
  // and offscreen frames last the fixed frame time; window frames follow the wall clock. Returns the
  // process exit code, its one line on stderr: 1 when a save write failed (the run stops after that
  // frame, drawing nothing more), 3 when a script expectation failed, 128 + the signal's number when
  // a signal asked to stop. With --record the run is written down however it ends; with --replay it
  // plays the recording's events and lasts its frames.
  int Run();
  // Run() a frame at a time, for a host that drives the frames itself (a browser page): Step() runs
  // one frame and says whether the run goes on; End() then finishes the run and gives its exit code.
  bool Step();
  int End();

 private:
  bool LimitReached() const;
  int Finish(const std::optional<std::string>& fatal, double wallSeconds);
  void PollWindow();
  void SetScreenSize(int width, int height);
  void WriteReport(double wallSeconds) const;
  void StartAutomatedInput();
  void StartReplay();
  float NextFrameTime(bool wallClock, double wallSeconds);
  void WriteRecording(bool failed) const;
  // Makes the offscreen window opened in the background current here, with its renderer.
  void TakeOffscreenWindow();

  StartupTrace _startup;
  ApplicationOptions _options;
  StopSignals _stopSignals;
  std::unique_ptr<SaveDirectoryLock> _saveLock;
  input::Input _input;
  std::unique_ptr<store::KeyValueStore> _store;
  std::unique_ptr<Scene> _scene;
  std::unique_ptr<tween::TweenRunner> _tweens;
  std::unique_ptr<render::SdlWindow> _window;
  bool _fullscreen = false;
  std::future<std::unique_ptr<render::SdlWindow>> _offscreenWindowOpening;
  std::unique_ptr<render::GlRenderer> _renderer;
  std::unique_ptr<WindowEventPump> _windowEvents;
  std::unique_ptr<render::RenderSystem> _render;
  std::unique_ptr<physics::PhysicsWorld> _physics;
  std::unique_ptr<ui::UiSystem> _ui;
  std::unique_ptr<audio::AudioDevice> _audio;
  std::unique_ptr<PlatformServices> _services;
  std::unique_ptr<AutomatedInput> _automation;
  std::unique_ptr<ReplayRecorder> _recorder;
  std::unique_ptr<ReplayPlayer> _replayPlayer;
  FrameStats _frameStats;
  std::function<std::string()> _sceneStateSource;
  std::function<bool()> _frameSampling;
  std::vector<std::pair<std::string, std::function<nlohmann::json()>>> _reportFields;
  bool _quitRequested = false;
  bool _running = false;
  std::chrono::steady_clock::time_point _runStart;
  std::chrono::steady_clock::time_point _previousFrameStart;
  std::optional<std::string> _fatal;
};

}  // namespace engine::app
