/*
 * Simulates ad loads and full-screen display with timers and a random draw. Load, Show, Close and
 * the click methods change state and append events to _pending, without calling listeners
 * themselves. Advance counts down the loads, ages the shown advertisement, runs the initialisation
 * callback and then empties the queue through Raise. Show uses up a ready unit, so each display
 * needs a Load of its own.
 */
#include "engine/services/HouseAdMediation.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine::services {

namespace {
// Loads finishing within this of their time count as finished, so sums of frame times do not miss.
constexpr double TimeTolerance = 1e-9;
}  // namespace

HouseAdMediation::HouseAdMediation(AdSettings settings, Rng& rng) : _settings(settings), _rng(rng) {}

void HouseAdMediation::SetSdkKey(std::string) {
  // House ads are the game's own and need no key.
}

void HouseAdMediation::SetMuted(bool) {
  // House ads play no sound.
}

void HouseAdMediation::Initialize(std::function<void()> onInitialized) {
  _onInitialized = std::move(onInitialized);
  _initializePending = true;
}

// A unit already loading or ready keeps its progress, so repeated calls neither restart the
// countdown nor cause a second Loaded event. Even with loadSeconds at 0 the result waits for the
// next Advance.
void HouseAdMediation::Load(AdFormat format, const std::string& unitId) {
  RequireFullScreen(format);
  Unit& unit = _units[unitId];
  unit.format = format;
  if (unit.loading || unit.ready) return;
  unit.loading = true;
  unit.loadSecondsLeft = _settings.loadSeconds;
}

bool HouseAdMediation::IsReady(AdFormat format, const std::string& unitId) const {
  RequireFullScreen(format);
  const auto found = _units.find(unitId);
  // A ready unit counts only under the format given in its last Load.
  return found != _units.end() && found->second.format == format && found->second.ready;
}

void HouseAdMediation::Show(AdFormat format, const std::string& unitId) {
  if (!IsReady(format, unitId)) {
    Queue(format, AdEventKind::DisplayFailed, unitId, AdErrorCode::NotReady);
    return;
  }
  if (_shown) {
    Queue(format, AdEventKind::DisplayFailed, unitId, AdErrorCode::AlreadyShowing);
    return;
  }
  // The load is spent before the failure draw, so a failed display needs a new Load too.
  _units[unitId].ready = false;
  if (Chance(_settings.failureRate)) {
    Queue(format, AdEventKind::DisplayFailed, unitId, AdErrorCode::DisplayFailed);
    return;
  }
  Queue(format, AdEventKind::Displayed, unitId);
  _shown = ShownAd{format, unitId, 0, false};
  // Queues Displayed, RewardReceived for the rewarded format, then Hidden, and leaves _shown
  // empty. _shown must be set before this because Hide reads it.
  if (_settings.instant) {
    if (format == AdFormat::Rewarded) {
      _shown->rewardGranted = true;
      Queue(format, AdEventKind::RewardReceived, unitId);
    }
    Hide();
  }
}

void HouseAdMediation::CreateBanner(const std::string& unitId, BannerPosition position) {
  _banner = Banner{unitId, position, Color{0, 0, 0, 0}, false};
}

void HouseAdMediation::SetBannerBackgroundColor(const std::string& unitId, Color color) {
  if (_banner && _banner->unitId == unitId) _banner->background = color;
}

void HouseAdMediation::ShowBanner(const std::string& unitId) {
  if (_banner && _banner->unitId == unitId) _banner->visible = true;
}

void HouseAdMediation::Advance(double unscaledDeltaSeconds) {
  for (auto& [unitId, unit] : _units) {
    if (!unit.loading) continue;
    unit.loadSecondsLeft -= unscaledDeltaSeconds;
    // Rounding leaves about 1.4e-16 of a 1-second load after ten frames of 0.1; the tolerance ends
    // it on that tenth frame, not one later.
    if (unit.loadSecondsLeft > TimeTolerance) continue;
    unit.loading = false;
    // Units finishing in the same frame draw in unitId order because _units is a sorted map.
    unit.ready = Chance(_settings.fillRate);
    if (unit.ready) {
      Queue(unit.format, AdEventKind::Loaded, unitId);
    } else {
      Queue(unit.format, AdEventKind::LoadFailed, unitId, AdErrorCode::NoFill);
    }
  }
  if (_shown) {
    _shown->elapsedSeconds += unscaledDeltaSeconds;
    if (_shown->format == AdFormat::Rewarded && !_shown->rewardGranted &&
        _shown->elapsedSeconds + TimeTolerance >= RewardSeconds) {
      _shown->rewardGranted = true;
      Queue(AdFormat::Rewarded, AdEventKind::RewardReceived, _shown->unitId);
    }
  }
  if (std::exchange(_initializePending, false)) {
    // Moved out first: the callback may initialise again.
    if (std::function<void()> onInitialized = std::exchange(_onInitialized, {})) onInitialized();
  }
  // Listeners may cause further events (a show from a handler); those are delivered in this pass too.
  while (!_pending.empty()) {
    // The event leaves the queue before Raise, so it is not delivered twice if Raise throws.
    const AdUnitEvent event = std::move(_pending.front());
    _pending.pop_front();
    Raise(event);
  }
}

double HouseAdMediation::SecondsUntilClosable() const {
  if (!_shown || _shown->format != AdFormat::Interstitial) return 0;
  return std::max(0.0, InterstitialClosableSeconds - _shown->elapsedSeconds);
}

double HouseAdMediation::SecondsUntilReward() const {
  if (!_shown || _shown->format != AdFormat::Rewarded || _shown->rewardGranted) return 0;
  return std::max(0.0, RewardSeconds - _shown->elapsedSeconds);
}

bool HouseAdMediation::Close() {
  // An interstitial at 0.5 seconds has 1.5 left and stays. A rewarded advertisement has no wait:
  // closed at 3 of its 5 seconds it yields Hidden without RewardReceived.
  if (!_shown || SecondsUntilClosable() > TimeTolerance) return false;
  Hide();
  return true;
}

void HouseAdMediation::ClickShown() {
  if (_shown) Queue(_shown->format, AdEventKind::Clicked, _shown->unitId);
}

void HouseAdMediation::ClickBanner() {
  if (_banner && _banner->visible) Queue(AdFormat::Banner, AdEventKind::Clicked, _banner->unitId);
}

bool HouseAdMediation::Chance(double rate) {
  if (rate >= 1) return true;
  if (rate <= 0) return false;
  return _rng.NextFloat() < rate;
}

void HouseAdMediation::Queue(AdFormat format, AdEventKind kind, const std::string& unitId, int errorCode) {
  _pending.push_back(AdUnitEvent{format, kind, unitId, errorCode});
}

void HouseAdMediation::Hide() {
  // Queued before the reset, since format and unitId are read out of _shown.
  Queue(_shown->format, AdEventKind::Hidden, _shown->unitId);
  _shown.reset();
}

}  // namespace engine::services
