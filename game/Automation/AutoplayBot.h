#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "game/Automation/MiniGameStrategy.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Managers/ApplicationManager.h"

namespace Brindle::Automation {

// Plays the game through the input layer alone: it taps the visible buttons of each screen by their
// object names, and during play hands the pointer to the strategy of the current mini-game kind.
class AutoplayBot : public Common::ReactiveBehaviourBase {
 public:
  // Set by the scene author.
  engine::Required<Managers::ApplicationManager> applicationManager{this, "applicationManager"};
  std::map<Enums::MiniGameStateType, std::shared_ptr<MiniGameStrategy>> strategies;

  // Real seconds between two taps, so screens can play their timelines as a player would see them.
  static constexpr float TapInterval = 0.35f;

  // Buttons the bot taps in a scene state, in order of preference.
  static const std::vector<std::string_view>& ButtonsFor(Enums::SceneStateType state);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Act();
  bool TapFirstOf(const std::vector<std::string_view>& names);
  bool BadgeShown(std::string_view buttonName);

  int _inputHook = -1;
  bool _releaseNextFrame = false;
  float _nextTapAt = 0;
};

}  // namespace Brindle::Automation
