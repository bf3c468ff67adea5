/*
 * Turns a FlowScene setup into the setup of the underlying test game, launches it and runs one
 * frame, so a test receives a scene that has already ticked once.
 */
#include "unit/flow/FlowScene.h"

namespace flow {

namespace {

testsupport::TestGame::Setup GameSetup(const std::filesystem::path& saveDirectory, FlowScene::Setup setup) {
  testsupport::TestGame::Setup game;
  game.saveDirectory = saveDirectory;
  game.groups = std::move(setup.groups);
  game.testMiniGames = std::move(setup.managers);
  game.fakeAnalytics = setup.fakeAnalytics;
  if (setup.report) {
    // The path is copied into the lambda, so the callback does not depend on the lifetime of the
    // setup.
    game.engineOptions = [report = *setup.report](engine::app::ApplicationOptions& options) {
      options.reportPath = report;
    };
  }
  return game;
}

}  // namespace

FlowScene::FlowScene(const std::filesystem::path& saveDirectory, Setup setup)
    : TestGame(GameSetup(saveDirectory, std::move(setup))) {
  Frames(1);
}

TestMiniGameManager& FlowScene::Current() {
  // The cast is unchecked: it holds while the current mini-game is set and each registered manager
  // is a TestMiniGameManager.
  return *static_cast<TestMiniGameManager*>(managers.application->CurrentMiniGame()->Value());
}

}  // namespace flow
