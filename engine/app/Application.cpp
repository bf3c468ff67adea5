#include "engine/app/Application.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "engine/app/AutomatedInput.h"
#include "engine/app/PlatformServices.h"
#include "engine/app/ReplayPlayer.h"
#include "engine/app/ReplayRecorder.h"
#include "engine/app/WindowEventPump.h"
#include "engine/core/FatalError.h"
#include "engine/core/Rng.h"
#include "engine/platform/Paths.h"
#include "engine/platform/RegularFile.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SdlWindow.h"
#include "engine/services/AtomicFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiObjects.h"

namespace engine::app {

namespace {

constexpr const char* WindowTitle = "Brindle Mart";
// A stalled window frame (dragging, a breakpoint) counts as at most this much time.
constexpr double MaxWindowFrameSeconds = 1.0 / 3.0;
// Without vsync, window frames are paced to this rate instead of spinning.
constexpr double FallbackFrameSeconds = 1.0 / 60.0;

}  // namespace

Application::Application(ApplicationOptions options) : _options(std::move(options)) {
  if (_options.screenshotPath && _options.display == DisplayMode::Headless) {
    throw std::invalid_argument("a screenshot needs a window or --offscreen; headless runs draw nothing");
  }
  platform::PrepareWritableDirectory(_options.saveDirectory);
  _saveLock = std::make_unique<SaveDirectoryLock>(_options.saveDirectory);
  _store = store::KeyValueStore::Open(_options.saveDirectory / "player.db");
  _startup.Mark("save directory and store");
  Random::Seed(_options.seed);
  // A recording fixes the wall clock's start so that its replay sees the same day.
  if (_options.recordPath && !_options.now) _options.now = std::chrono::system_clock::now();
  if (_options.display == DisplayMode::Window) {
    _window =
        std::make_unique<render::SdlWindow>(render::WindowMode::Visible, render::Camera::DefaultScreenWidth,
                                            render::Camera::DefaultScreenHeight, WindowTitle);
    _startup.Mark("window and GL context");
    _renderer = std::make_unique<render::GlRenderer>(*_window);
    _windowEvents = std::make_unique<WindowEventPump>(*_window, _input);
  }
  _scene = std::make_unique<Scene>();
  _scene->GetTime().SetFixedDeltaTime(Time::DefaultFixedDeltaTime);
  _tweens = std::make_unique<tween::TweenRunner>(*_scene);
  // Before the render system's hook: the first frame's update and draw are told apart, and an
  // offscreen window still opening is taken before anything draws (frames run without Run()).
  _scene->AddFrameHook(FramePhase::Render, [this](float) {
    if (_scene->GetTime().frameCount() == 1) _startup.Mark("first frame before drawing");
    TakeOffscreenWindow();
  });
  _render = std::make_unique<render::RenderSystem>(*_scene, _renderer.get());
  _physics = std::make_unique<physics::PhysicsWorld>(*_scene);
  _ui = std::make_unique<ui::UiSystem>(*_scene);
  // Only a window plays sound; offscreen runs make pictures, and record their sounds like headless ones.
  _audio = audio::AudioDevice::Open(_options.display != DisplayMode::Window);
  _scene->Provide<audio::AudioDevice>(*_audio);
  _services = std::make_unique<PlatformServices>(*_scene, _options.saveDirectory, _options.now,
                                                 _options.display == DisplayMode::Headless, _options.ads);
  if (_window) SetScreenSize(_window->DrawableWidth(), _window->DrawableHeight());
  if (_options.display == DisplayMode::Offscreen)
    SetScreenSize(render::Camera::DefaultScreenWidth, render::Camera::DefaultScreenHeight);
  _scene->Provide(_input);
  _scene->Provide(*_store);
  _scene->Provide(*this);
  if (_options.recordPath) {
    _recorder = std::make_unique<ReplayRecorder>(_options, *_store, _input, _scene->GetTime());
  }
  StartAutomatedInput();
  StartReplay();
  _scene->AddFrameHook(FramePhase::Input, [this](float unscaledDeltaTime) {
    _input.BeginFrame();
    if (_windowEvents) PollWindow();
    if (_automation) _automation->Advance();
    if (_replayPlayer) _replayPlayer->Advance(_scene->GetTime().frameCount(), _input);
    _audio->Update(unscaledDeltaTime);
  });
  // Last: from here until the first frame draws, this thread makes no SDL call (the scene is built),
  // so the GL driver loads beside that work. A visible window stays on this thread, as SDL wants.
  if (_options.display == DisplayMode::Offscreen) {
    _offscreenWindowOpening = render::SdlWindow::OpenOffscreenInBackground(
        render::Camera::DefaultScreenWidth, render::Camera::DefaultScreenHeight, WindowTitle);
  }
  _startup.Mark("engine systems");
}

void Application::TakeOffscreenWindow() {
  if (!_offscreenWindowOpening.valid()) return;
  _window = _offscreenWindowOpening.get();
  _window->MakeCurrent();
  _startup.Mark("waiting for the offscreen GL context");
  _renderer = std::make_unique<render::GlRenderer>(*_window);
  _render->SetBackend(_renderer.get());
  // The screen size stays as set: an offscreen window's framebuffer is the size asked for, and a
  // replay keeps its recorded one.
  _windowEvents = std::make_unique<WindowEventPump>(*_window, _input);
}

void Application::StartAutomatedInput() {
  if (!_options.scriptPath && !_options.monkeyEvents) return;
  std::optional<input::InputScript> script;
  if (_options.scriptPath) script = input::InputScript::Load(*_options.scriptPath);
  input::ScriptHooks hooks;
  hooks.clickButton = [this](const std::string& name) {
    ui::Button* button = ui::FindButton(*_scene, name);
    const bool clicked = button && ui::Click(*button);
    if (clicked && _recorder) _recorder->RecordClick(name);
    return clicked;
  };
  hooks.storedValue = [this](const std::string& key) -> std::optional<std::string> {
    const auto all = _store->All();
    const auto found = all.find(key);
    if (found == all.end()) return std::nullopt;
    if (const auto* number = std::get_if<std::int64_t>(&found->second)) return std::to_string(*number);
    return std::get<std::string>(found->second);
  };
  if (_options.display != DisplayMode::Headless) {
    hooks.screenshot = [this](const std::filesystem::path& file) {
      TakeOffscreenWindow();
      render::WritePng(_renderer->ReadLastFrame(), file);
    };
  }
  hooks.quit = [this] { RequestQuit(); };
  hooks.sceneState = [this] {
    return _sceneStateSource ? _sceneStateSource() : std::string("<no scene state>");
  };
  _automation = std::make_unique<AutomatedInput>(*_scene, _input, std::move(script), std::move(hooks),
                                                 _options.monkeyEvents, _options.seed);
}

void Application::StartReplay() {
  if (!_options.replay) return;
  // The recorded screen, whatever this run's window is, so every recorded position hits the same thing.
  SetScreenSize(_options.replay->screen.width, _options.replay->screen.height);
  ReplayPlayer::Hooks hooks;
  hooks.clickButton = [this](const std::string& name) {
    if (ui::Button* button = ui::FindButton(*_scene, name)) ui::Click(*button);
  };
  hooks.setScreenSize = [this](int width, int height) { SetScreenSize(width, height); };
  _replayPlayer = std::make_unique<ReplayPlayer>(_options.replay->events, std::move(hooks));
}

Application::~Application() {
  // A run that ended before drawing (invalid data, say) waits here for the window still opening and
  // closes it: the services below quit SDL subsystems, which must not race its opening.
  _offscreenWindowOpening = {};
  // Components may still use the tween runner, the renderer and the store while their objects go.
  _scene->DestroyAllNow();
  _startup.Mark("shut-down: report, screenshot and the scene's objects");
  _automation.reset();
  _replayPlayer.reset();
  _recorder.reset();
  _services.reset();
  _scene->Withdraw<audio::AudioDevice>(*_audio);
  _audio.reset();
  _ui.reset();
  _physics.reset();
  _tweens.reset();
  _render.reset();
  _scene.reset();
  _startup.Mark("shut-down: engine systems");
  // The GL objects go while their context still exists.
  _windowEvents.reset();
  _renderer.reset();
  _window.reset();
  _startup.Mark("shut-down: renderer and window");
}

void Application::PollWindow() {
  const WindowEventPump::Result events = _windowEvents->Pump();
  if (events.resized) SetScreenSize(events.width, events.height);
  if (events.quitRequested) RequestQuit();
}

void Application::SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) return;  // minimised
  if (_recorder) _recorder->RecordScreenSize(width, height);
  _input.SetScreenSize(width, height);
  _render->SetScreenSize(width, height);
}

bool Application::SetFullscreen(bool fullscreen) {
  if (_window && _options.display == DisplayMode::Window && !_window->SetFullscreen(fullscreen)) return false;
  _fullscreen = fullscreen;
  return true;
}

int Application::Run() {
  while (Step()) {
  }
  return End();
}

bool Application::Step() {
  using Clock = std::chrono::steady_clock;
  const bool wallClock = _options.display == DisplayMode::Window;
  if (!_running) {
    // The scene is built: the window's events count from the first frame on.
    TakeOffscreenWindow();
    _running = true;
    _runStart = _previousFrameStart = Clock::now();
  }
  if (_quitRequested || LimitReached() || StopSignals::Received()) return false;
  const Clock::time_point frameStart = Clock::now();
  const float deltaTime =
      NextFrameTime(wallClock, std::chrono::duration<double>(frameStart - _previousFrameStart).count());
  _previousFrameStart = frameStart;
  const bool sampled = !_frameSampling || _frameSampling();
  try {
    _scene->Frame(deltaTime);
  } catch (const FatalError& error) {
    const auto* described = dynamic_cast<const std::exception*>(&error);
    _fatal = described ? described->what() : "a fatal error ended the run";
  } catch (...) {
    // The run ends here with its error; the recording of what led to it is still written.
    WriteRecording(true);
    throw;
  }
  // The store also keeps a failure that game code caught and went on from.
  if (!_fatal && _store->WriteFailure()) _fatal = _store->WriteFailure();
  if (_fatal) return false;
  if (_scene->GetTime().frameCount() == 1) _startup.Mark("first frame drawn");
  if (sampled) _frameStats.Add(std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count());
  // A failed expectation ends the run: nothing after it can be trusted, and headless runs would never end.
  if (_automation && _automation->Failure()) return false;
  if (wallClock && !_window->HasVsync()) {
    std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(FallbackFrameSeconds)));
  }
  return true;
}

int Application::End() {
  const auto runStart = _running ? _runStart : std::chrono::steady_clock::now();
  return Finish(_fatal, std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart).count());
}

float Application::NextFrameTime(bool wallClock, double wallSeconds) {
  const std::int64_t frame = _scene->GetTime().frameCount() + 1;
  float seconds = _options.fixedDeltaTime;
  if (_replayPlayer) {
    seconds = _replayPlayer->FrameTime(frame).value_or(seconds);
  } else if (wallClock && frame > 1) {
    seconds = static_cast<float>(std::min(wallSeconds, MaxWindowFrameSeconds));
  }
  if (_recorder && seconds != _options.fixedDeltaTime) _recorder->RecordFrameTime(seconds);
  return seconds;
}

void Application::WriteRecording(bool failed) const {
  if (!_recorder) return;
  if (!failed) return _recorder->Write();
  try {
    _recorder->Write();
  } catch (const std::exception& e) {
    // The run's own failure is the line that matters; this one follows it.
    std::fprintf(stderr, "brindle-mart: %s\n", e.what());
  }
}

int Application::Finish(const std::optional<std::string>& fatal, double wallSeconds) {
  // A failed run is written down too: that is the run someone will want to replay.
  WriteRecording(fatal || (_automation && _automation->Failure()));
  if (fatal) {
    // The report still tells what the save holds; the picture would show what it does not.
    if (_options.reportPath) {
      try {
        WriteReport(wallSeconds);
      } catch (const std::exception&) {
        // The save failure is the line to print; a report that fails after it adds nothing.
      }
    }
    const std::string line = "brindle-mart: " + *fatal;
    std::fprintf(stderr, "%s\n", line.c_str());
    if (_window && _options.display == DisplayMode::Window) {
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, WindowTitle, line.c_str(), nullptr);
    }
    return 1;
  }
  if (_options.reportPath) WriteReport(wallSeconds);
  if (_options.screenshotPath) {
    if (const auto problem = platform::ReplaceProblem(*_options.screenshotPath)) {
      throw std::runtime_error("cannot write the screenshot " + _options.screenshotPath->string() + ": it " +
                               *problem);
    }
    TakeOffscreenWindow();
    render::WritePng(_renderer->ReadLastFrame(), *_options.screenshotPath);
  }
  if (const int signal = StopSignals::Received()) return 128 + signal;
  if (_automation && _automation->Failure()) {
    std::fprintf(stderr, "brindle-mart: %s\n", _automation->Failure()->c_str());
    return 3;
  }
  return 0;
}

bool Application::LimitReached() const {
  const Time& time = _scene->GetTime();
  if (_options.frames && time.frameCount() >= *_options.frames) return true;
  if (_options.gameSeconds && time.timeAsDouble() >= *_options.gameSeconds - 1e-9) return true;
  // Nobody plays a headless run once its monkey is done.
  return _options.display == DisplayMode::Headless && _automation && _automation->MonkeyFinished();
}

void Application::WriteReport(double wallSeconds) const {
  const FrameStats::Summary frameMs = _frameStats.Summarise();
  nlohmann::json final = nlohmann::json::object();
  for (const auto& [key, value] : _store->All()) {
    std::visit([&, &k = key](const auto& v) { final[k] = v; }, value);
  }
  nlohmann::json report = {
      {"version", _options.appVersion},
      {"seed", _options.seed},
      {"frames", _scene->GetTime().frameCount()},
      {"gameSeconds", _scene->GetTime().timeAsDouble()},
      {"wallSeconds", wallSeconds},
      {"final", final},
      {"frameMs", {{"mean", frameMs.mean}, {"p50", frameMs.p50}, {"p99", frameMs.p99}, {"max", frameMs.max}}},
  };
  for (const auto& [key, value] : _reportFields) report[key] = value();
  services::WriteFileAtomically(*_options.reportPath, report.dump(2) + "\n");
}

}  // namespace engine::app
