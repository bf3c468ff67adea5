#pragma once

#include <optional>

#include "engine/app/StageReport.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Managers/ApplicationManager.h"
#include "game/Managers/MasterDataManager.h"
#include "game/Managers/PlayerPrefsManager.h"

namespace Brindle::Automation {

// Writes each stage into the run's report as it is left through its result or skipped, names the
// scene state for scripts, prints the stages of an autoplayed run and ends the run after --stages.
class StageReporter : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author.
  engine::Required<Managers::ApplicationManager> applicationManager{this, "applicationManager"};
  engine::Required<Managers::PlayerPrefsManager> playerPrefsManager{this, "playerPrefsManager"};
  engine::Required<Managers::MasterDataManager> masterDataManager{this, "masterDataManager"};

 protected:
  void Start() override;

 private:
  void OnSceneState(Enums::SceneStateType previous, Enums::SceneStateType next);
  void OnStageCount(std::int32_t previous);
  void Record(engine::app::StageReport stage);

  // The result being shown, written once the player leaves it.
  std::optional<engine::app::StageReport> _shownResult;
};

}  // namespace Brindle::Automation
