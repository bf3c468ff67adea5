#include "game/Automation/StageReporter.h"

#include <cstdio>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "game/MiniGames/MiniGameModuleTable.h"

namespace Brindle::Automation {

namespace {

using Enums::SceneStateType;

bool IsResult(SceneStateType state) {
  return state == SceneStateType::ResultVictory || state == SceneStateType::ResultDefeat;
}

std::string KindName(Enums::MiniGameStateType kind) {
  return std::string(Enums::MiniGameStateName(kind).value_or("Unknown"));
}

}  // namespace

void StageReporter::Start() {
  auto* application = GetScene().TryLocate<engine::app::Application>();
  if (application) {
    application->SetSceneStateSource([state = applicationManager->SceneState()] {
      return std::string(Enums::SceneStateName(state->Value()).value_or("Unknown"));
    });
    // The report's frame times are those of mini-game play, the frames the game must keep fast.
    application->SetFrameSampling(
        [state = applicationManager->SceneState(), kind = applicationManager->MiniGameState()] {
          if (state->Value() != SceneStateType::InGame) return false;
          const MiniGames::MiniGameModule* module = MiniGames::MiniGameModuleTable::Find(kind->Value());
          return module && module->sampleFrames;
        });
  }
  AddDisposables(
      applicationManager->SceneState()->AsObservable().Pairwise().Subscribe(
          [this](const std::pair<SceneStateType, SceneStateType>& change) {
            OnSceneState(change.first, change.second);
          }),
      playerPrefsManager->StageCount()->AsObservable().Pairwise().Subscribe(
          [this](const std::pair<std::int32_t, std::int32_t>& change) { OnStageCount(change.first); }));
}

void StageReporter::OnSceneState(SceneStateType previous, SceneStateType next) {
  if (IsResult(next)) {
    engine::app::StageReport stage;
    stage.stage = playerPrefsManager->StageCount()->Value();
    stage.day = applicationManager->DayCount()->Value();
    stage.kind = KindName(applicationManager->MiniGameState()->Value());
    stage.result = next == SceneStateType::ResultVictory ? "victory" : "defeat";
    stage.stars = applicationManager->StarCount()->Value();
    stage.pay = applicationManager->MiniGamePay()->Value();
    _shownResult = stage;
    return;
  }
  if (IsResult(previous) && _shownResult) {
    _shownResult->coinsAfter = playerPrefsManager->CoinCount()->Value();
    Record(*std::exchange(_shownResult, std::nullopt));
  }
}

void StageReporter::OnStageCount(std::int32_t previous) {
  // Only a skipped VIP stage moves the counter on the title.
  if (applicationManager->SceneState()->Value() != SceneStateType::Title) return;
  engine::app::StageReport stage;
  stage.stage = previous;
  stage.day = masterDataManager->StageNumberToDayNumber(previous);
  stage.kind = KindName(masterDataManager->LookUpStage(previous)->MiniGame());
  stage.result = "skipped";
  stage.coinsAfter = playerPrefsManager->CoinCount()->Value();
  Record(std::move(stage));
}

void StageReporter::Record(engine::app::StageReport stage) {
  auto* application = GetScene().TryLocate<engine::app::Application>();
  if (!application) return;
  if (application->Options().autoplay) {
    std::printf("stage %d (day %d) %s: %s, %d stars, pay %d, coins %d\n", stage.stage, stage.day,
                stage.kind.c_str(), stage.result.c_str(), stage.stars, stage.pay, stage.coinsAfter);
    std::fflush(stdout);
  }
  const bool countsTowardsLimit = stage.result != "skipped";
  application->RecordStage(std::move(stage));
  if (!countsTowardsLimit || !application->Options().stages) return;
  int left = 0;
  for (const auto& recorded : application->Stages()) left += recorded.result != "skipped" ? 1 : 0;
  if (left >= *application->Options().stages) application->RequestQuit();
}

}  // namespace Brindle::Automation
