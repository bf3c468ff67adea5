/*
 * Follows the scene state and the stage counter and turns their changes into stage records.
 * Entering a result state captures a record that is held until the player leaves that state, when
 * the coin count is added, while a counter change on the title yields a skipped stage at once.
 * Both paths end in Record, which prints, stores and counts towards the limit. Awake decides
 * whether stages are kept, and Start sets up the subscriptions.
 */
#include "game/Automation/StageReporter.h"

#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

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

nlohmann::json ToJson(const std::vector<StageReport>& stages) {
  nlohmann::json list = nlohmann::json::array();
  for (const StageReport& stage : stages) {
    list.push_back({{"stage", stage.stage},
                    {"day", stage.day},
                    {"kind", stage.kind},
                    {"result", stage.result},
                    {"stars", stage.stars},
                    {"pay", stage.pay},
                    {"coinsAfter", stage.coinsAfter}});
  }
  return list;
}

}  // namespace

void StageReporter::Awake() {
  auto* application = GetScene().TryLocate<engine::app::Application>();
  _keepStages = application && application->Options().reportPath;
  if (_keepStages) {
    // The callback holds its own share of the vector, so it can still build the JSON after this
    // component is destroyed, and it sees stages added after this point.
    application->SetReportField("stages", [stages = _stages] { return ToJson(*stages); });
  }
}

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
          // A kind without a module is not sampled, just as one whose module has sampling off.
          const MiniGames::MiniGameModule* module = MiniGames::MiniGameModuleTable::Find(kind->Value());
          return module && module->sampleFrames;
        });
  }
  // Pairwise supplies the old value beside the new one: leaving a result is recognised by the old
  // state, and a skipped stage is named by the old count.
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
    StageReport stage;
    stage.stage = playerPrefsManager->StageCount()->Value();
    stage.day = applicationManager->DayCount()->Value();
    stage.kind = KindName(applicationManager->MiniGameState()->Value());
    stage.result = next == SceneStateType::ResultVictory ? "victory" : "defeat";
    stage.stars = applicationManager->StarCount()->Value();
    stage.pay = applicationManager->MiniGamePay()->Value();
    // Held back rather than recorded, because the coin count is read only when the result is left
    // and so includes coins credited while it was showing.
    _shownResult = stage;
    return;
  }
  if (IsResult(previous) && _shownResult) {
    _shownResult->coinsAfter = playerPrefsManager->CoinCount()->Value();
    // The exchange empties the pending result as it is handed over, so one result is recorded
    // once.
    Record(*std::exchange(_shownResult, std::nullopt));
  }
}

void StageReporter::OnStageCount(std::int32_t previous) {
  // Only a skipped VIP stage moves the counter on the title.
  if (applicationManager->SceneState()->Value() != SceneStateType::Title) return;
  StageReport stage;
  // The counter has already moved on, so a change from 12 to 13 reports stage 12. Stars and pay
  // stay at zero.
  stage.stage = previous;
  stage.day = masterDataManager->StageNumberToDayNumber(previous);
  stage.kind = KindName(masterDataManager->LookUpStage(previous)->MiniGame());
  stage.result = "skipped";
  stage.coinsAfter = playerPrefsManager->CoinCount()->Value();
  Record(std::move(stage));
}

void StageReporter::Record(StageReport stage) {
  auto* application = GetScene().TryLocate<engine::app::Application>();
  // Without an application nothing is printed, kept or counted.
  if (!application) return;
  if (printStages) {
    std::printf("stage %d (day %d) %s: %s, %d stars, pay %d, coins %d\n", stage.stage, stage.day,
                stage.kind.c_str(), stage.result.c_str(), stage.stars, stage.pay, stage.coinsAfter);
    // Flushed per stage so that a script reading through a pipe sees the line at once instead of
    // when the buffer fills.
    std::fflush(stdout);
  }
  // Read before the move below, which may leave the result string empty.
  const bool countsTowardsLimit = stage.result != "skipped";
  if (_keepStages) _stages->push_back(std::move(stage));
  if (!countsTowardsLimit) return;
  ++_stagesEnded;
  // With a limit of 3, the third stage left through its result requests the quit, however many
  // were skipped between.
  if (stageLimit && _stagesEnded >= *stageLimit) application->RequestQuit();
}

}  // namespace Brindle::Automation
