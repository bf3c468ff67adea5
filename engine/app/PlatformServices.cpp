#include "engine/app/PlatformServices.h"

#include "engine/services/DesktopAnalytics.h"
#include "engine/services/DesktopHaptics.h"
#include "engine/services/DesktopNotifications.h"
#include "engine/services/DesktopReview.h"
#include "engine/services/FakeHaptics.h"
#include "engine/services/SdlControllerRumble.h"

namespace engine::app {

PlatformServices::PlatformServices(Scene& scene, const std::filesystem::path& saveDirectory,
                                   std::optional<services::Clock::TimePoint> now, bool headless)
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
    _haptics = std::make_unique<services::DesktopHaptics>(*_rumble);
  }
  _review = std::make_unique<services::DesktopReview>();
  scene.Provide<services::Clock>(_clock);
  scene.Provide<services::Analytics>(*_analytics);
  scene.Provide<services::Notifications>(*_notifications);
  scene.Provide<services::Haptics>(*_haptics);
  scene.Provide<services::Review>(*_review);
}

PlatformServices::~PlatformServices() {
  _scene.Withdraw<services::Review>(*_review);
  _scene.Withdraw<services::Haptics>(*_haptics);
  _scene.Withdraw<services::Notifications>(*_notifications);
  _scene.Withdraw<services::Analytics>(*_analytics);
  _scene.Withdraw<services::Clock>(_clock);
}

}  // namespace engine::app
