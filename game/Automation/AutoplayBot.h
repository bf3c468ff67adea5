#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "game/Automation/MiniGameStrategy.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Managers/ApplicationManager.h"

namespace Brindle::Automation {

// Plays the game through the input layer alone: it taps the visible buttons of each screen by their
// object names, and during play hands the pointer to the strategy of the current mini-game kind. An
// ad on screen is watched as a player would: a rewarded one until it has paid, an interstitial until
// it may close. An ad offer (a button tagged "AD") that brings no ad is passed over on that screen.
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
  // Handles an ad card on screen; true while one is up.
  bool WatchAd(float now);
  // Remembers the ad offer last tapped as refused when it is still offered and no ad came.
  void NoteRefusedOffer();
  bool TapFirstOf(const std::vector<std::string_view>& names);
  bool BadgeShown(std::string_view buttonName);
  bool IsAdOffer(std::string_view buttonName);

  int _inputHook = -1;
  // The house ads' card, when the scene has one.
  engine::Ref<engine::GameObject> _adCard;
  bool _adCardSearched = false;
  bool _releaseNextFrame = false;
  float _nextTapAt = 0;
  // The ad offers that brought no ad on the current screen, and the screen (state and stage) they
  // belong to.
  std::set<std::string, std::less<>> _refusedOffers;
  std::pair<Enums::SceneStateType, std::int32_t> _offersScreen{Enums::SceneStateType::Title, 0};
  // The ad offer tapped last, until its ad shows or it is found refused.
  std::string _pendingOffer;
};

}  // namespace Brindle::Automation
