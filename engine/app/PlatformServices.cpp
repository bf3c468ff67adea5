/*
 * Builds the desktop services for a run and registers them with the scene, under the types that
 * other code looks them up by. A headless run gets recording haptics in place of controller
 * rumble. A frame hook drives the advertisements, and the destructor takes the hook and the
 * registrations back out of the scene.
 */
#include "engine/app/PlatformServices.h"

#include "engine/core/Rng.h"
#include "engine/services/DesktopAnalytics.h"
#include "engine/services/DesktopHaptics.h"
#include "engine/services/DesktopNotifications.h"
#include "engine/services/DesktopReview.h"
#include "engine/services/FakeHaptics.h"
#include "engine/services/HouseAdMediation.h"
#include "engine/services/SdlControllerRumble.h"

namespace engine::app {

// The scene is held by reference and must outlive this object, because the destructor still calls
// it.
PlatformServices::PlatformServices(Scene& scene, const std::filesystem::path& saveDirectory,
                                   std::optional<services::Clock::TimePoint> now, bool headless,
                                   const services::AdSettings& adSettings)
    : _scene(scene), _clock(now ? services::Clock(*now) : services::Clock()) {
  _analytics =
      std::make_unique<services::DesktopAnalytics>(saveDirectory / "analytics.jsonl", scene.GetTime());
  _notifications =
      std::make_unique<services::DesktopNotifications>(saveDirectory / "notifications.json", _clock);
  if (headless) {
    // Headless runs touch no SDL subsystem; the calls are still recorded.
    _haptics = std::make_unique<services::FakeHaptics>();
  } else {
    _rumble = std::make_unique<services::SdlControllerRumble>();
    // The haptics are built on the rumble object, so that one has to exist first; in headless runs
    // it stays unset.
    _haptics = std::make_unique<services::DesktopHaptics>(*_rumble);
  }
  _review = std::make_unique<services::DesktopReview>();
  // Fill and failure draws come from the run's seeded source, so a seed replays the same ads.
  _ads = std::make_unique<services::HouseAdMediation>(adSettings, Random::Source());
  // Real frame time: the game's time scale is 0 while an advertisement is on screen.
  _adsHook = scene.AddFrameHook(FramePhase::Input,
                                [this](float unscaledDeltaTime) { _ads->Advance(unscaledDeltaTime); });
  scene.Provide<services::Clock>(_clock);
  scene.Provide<services::Analytics>(*_analytics);
  scene.Provide<services::Notifications>(*_notifications);
  scene.Provide<services::Haptics>(*_haptics);
  scene.Provide<services::Review>(*_review);
  // The same object is registered a second time under its concrete type, as are the advertisements
  // below, so each registration needs its own Withdraw.
  scene.Provide<services::DesktopReview>(*_review);
  scene.Provide<services::AdMediation>(*_ads);
  scene.Provide<services::HouseAdMediation>(*_ads);
}

PlatformServices::~PlatformServices() {
  // The hook's callback captures this and uses the advertisements, so it goes first. The members
  // are destroyed only after this body, which keeps each service alive while it is being
  // withdrawn.
  _scene.RemoveFrameHook(_adsHook);
  _scene.Withdraw<services::HouseAdMediation>(*_ads);
  _scene.Withdraw<services::AdMediation>(*_ads);
  _scene.Withdraw<services::DesktopReview>(*_review);
  _scene.Withdraw<services::Review>(*_review);
  _scene.Withdraw<services::Haptics>(*_haptics);
  _scene.Withdraw<services::Notifications>(*_notifications);
  _scene.Withdraw<services::Analytics>(*_analytics);
  _scene.Withdraw<services::Clock>(_clock);
}

}  // namespace engine::app
