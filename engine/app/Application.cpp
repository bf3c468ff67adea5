#include "engine/app/Application.h"

#include <chrono>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Rng.h"
#include "engine/platform/Paths.h"

namespace engine::app {

Application::Application(ApplicationOptions options) : _options(std::move(options)) {
  platform::PrepareWritableDirectory(_options.saveDirectory);
  _store = store::KeyValueStore::Open(_options.saveDirectory / "player.db");
  Random::Seed(_options.seed);
  _scene = std::make_unique<Scene>();
  _scene->GetTime().SetFixedDeltaTime(Time::DefaultFixedDeltaTime);
  _tweens = std::make_unique<tween::TweenRunner>(*_scene);
  _scene->Provide(_input);
  _scene->Provide(*_store);
  _scene->Provide(*this);
  _scene->AddFrameHook(FramePhase::Input, [this](float) { _input.BeginFrame(); });
}

Application::~Application() {
  // Components may still use the tween runner and the store while their objects go.
  _scene->DestroyAllNow();
  _tweens.reset();
  _scene.reset();
}

int Application::Run() {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point runStart = Clock::now();
  while (!_quitRequested && !LimitReached()) {
    const Clock::time_point frameStart = Clock::now();
    _scene->Frame(_options.fixedDeltaTime);
    _frameStats.Add(std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count());
  }
  const double wallSeconds = std::chrono::duration<double>(Clock::now() - runStart).count();
  if (_options.reportPath) WriteReport(wallSeconds);
  return 0;
}

bool Application::LimitReached() const {
  const Time& time = _scene->GetTime();
  if (_options.frames && time.frameCount() >= *_options.frames) return true;
  if (_options.gameSeconds && time.timeAsDouble() >= *_options.gameSeconds - 1e-9) return true;
  return false;
}

void Application::WriteReport(double wallSeconds) const {
  const FrameStats::Summary frameMs = _frameStats.Summarise();
  nlohmann::json final = nlohmann::json::object();
  for (const auto& [key, value] : _store->All()) {
    std::visit([&, &k = key](const auto& v) { final[k] = v; }, value);
  }
  const nlohmann::json report = {
      {"version", _options.appVersion},
      {"seed", _options.seed},
      {"frames", _scene->GetTime().frameCount()},
      {"gameSeconds", _scene->GetTime().timeAsDouble()},
      {"wallSeconds", wallSeconds},
      {"stages", nlohmann::json::array()},
      {"final", final},
      {"frameMs", {{"mean", frameMs.mean}, {"p50", frameMs.p50}, {"p99", frameMs.p99}, {"max", frameMs.max}}},
  };
  const std::filesystem::path temporary = _options.reportPath->string() + ".tmp";
  {
    std::ofstream out(temporary);
    if (!(out << report.dump(2) << '\n') || !out.flush()) {
      throw std::runtime_error("cannot write the report " + temporary.string());
    }
  }
  std::filesystem::rename(temporary, *_options.reportPath);
}

}  // namespace engine::app
