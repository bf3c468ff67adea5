#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "game/Automation/StageReport.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Managers/ApplicationManager.h"
#include "game/Managers/MasterDataManager.h"
#include "game/Managers/PlayerPrefsManager.h"

namespace Brindle::Automation {

// Writes each stage into the run's report (its "stages" field) as it is left through its result or skipped,
// names the scene state for scripts, prints the stages of an autoplayed run and ends the run after its limit.
// The stages are kept only when the run writes a report: a long run without one would grow by every stage.
class StageReporter : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author.
  engine::Required<Managers::ApplicationManager> applicationManager{this, "applicationManager"};
  engine::Required<Managers::PlayerPrefsManager> playerPrefsManager{this, "playerPrefsManager"};
  engine::Required<Managers::MasterDataManager> masterDataManager{this, "masterDataManager"};

  // Prints each stage as it is reported (autoplay); ends the run once this many were left through
  // their result.
  bool printStages = false;
  std::optional<int> stageLimit;

  // The stages reported so far, when the run writes a report.
  const std::vector<StageReport>& Stages() const { return *_stages; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnSceneState(Enums::SceneStateType previous, Enums::SceneStateType next);
  void OnStageCount(std::int32_t previous);
  void Record(StageReport stage);

  // The result being shown, written once the player leaves it.
  std::optional<StageReport> _shownResult;
  // The stages left so far; shared with the report, which is written after the scene may have gone.
  std::shared_ptr<std::vector<StageReport>> _stages = std::make_shared<std::vector<StageReport>>();
  bool _keepStages = false;
  // Stages left through their result, towards the limit.
  int _stagesEnded = 0;
};

}  // namespace Brindle::Automation
