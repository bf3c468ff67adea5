#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Scene.h"
#include "engine/services/AdSettings.h"
#include "engine/services/Analytics.h"
#include "engine/services/Clock.h"
#include "engine/services/Haptics.h"
#include "engine/services/Notifications.h"
#include "engine/services/Review.h"

namespace engine::services {
class DesktopReview;
class HouseAdMediation;
class SdlControllerRumble;
}  // namespace engine::services

namespace engine::app {

// The desktop forms of the platform services of one run, provided to the scene under their
// interface types: the analytics outbox and the notification schedule in the save directory, the
// clock (from --now when given), controller rumble (recorded only, when headless), the review, and
// the house ads (--ads), advanced once a frame on real time. The house ads and the review are also
// provided under their desktop types, for the game's views that draw them.
class PlatformServices {
 public:
  PlatformServices(Scene& scene, const std::filesystem::path& saveDirectory,
                   std::optional<services::Clock::TimePoint> now, bool headless,
                   const services::AdSettings& adSettings = {});
  ~PlatformServices();
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;

 private:
  Scene& _scene;
  services::Clock _clock;
  std::unique_ptr<services::Analytics> _analytics;
  std::unique_ptr<services::Notifications> _notifications;
  std::unique_ptr<services::SdlControllerRumble> _rumble;
  std::unique_ptr<services::Haptics> _haptics;
  std::unique_ptr<services::DesktopReview> _review;
  std::unique_ptr<services::HouseAdMediation> _ads;
  int _adsHook = 0;
};

}  // namespace engine::app
