#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ScratchDirectory.h"
#include "engine/app/Application.h"
#include "game/Managers/ApplicationManager.h"
#include "game/Scene/PlatformBindings.h"

// The real game built in-process on a fresh save at the given stored stage, run frame by frame at 60 Hz.
// Stage 1 goes straight into the first checkout; a later stage waits on the title until the bot, when
// there is one, presses start.
class BotGame {
 public:
  BotGame(engine::app::DisplayMode display, bool autoplay, int storedStage);
  ~BotGame();
  BotGame(const BotGame&) = delete;
  BotGame& operator=(const BotGame&) = delete;

  // Runs one frame.
  void Frame();
  // Whether the title is showing.
  bool OnTitle();
  // The wall time of every frame of the next stage of one of the kinds while it is in play, in
  // nanoseconds.
  std::vector<double> PlayNextStage(const std::vector<Brindle::Enums::MiniGameStateType>& kinds);
  // The first stage of the tables this game plays that is of the kind and is not stage 1 (which
  // skips the title), or nothing when the tables hold none.
  std::optional<int> FirstStageOf(Brindle::Enums::MiniGameStateType kind);

 private:
  bool InPlay(const std::vector<Brindle::Enums::MiniGameStateType>& kinds);

  ScratchDirectory _save;
  std::unique_ptr<engine::app::Application> _application;
  std::unique_ptr<Brindle::Scene::PlatformBindings> _bindings;
  Brindle::Managers::ApplicationManager* _manager = nullptr;
};

// The smallest sample at or above the given fraction of all samples (0.99: the 99th percentile).
double Percentile(std::vector<double> samples, double fraction);
