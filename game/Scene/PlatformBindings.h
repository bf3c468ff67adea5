#pragma once

#include "engine/core/Scene.h"
#include "engine/services/Analytics.h"
#include "engine/services/Clock.h"
#include "engine/services/Haptics.h"
#include "engine/services/Notifications.h"
#include "game/Common/Utils/StaticService.h"

namespace Brindle::Scene {

// Binds the platform services the scene provides to the game's static helpers (analytics,
// reminders, haptics) for as long as it lives. Make it before the scene is built, and let the
// scene's objects go before it.
class PlatformBindings {
 public:
  explicit PlatformBindings(engine::Scene& scene)
      : _analytics(scene.Locate<engine::services::Analytics>()),
        _notifications(scene.Locate<engine::services::Notifications>()),
        _clock(scene.Locate<engine::services::Clock>()),
        _haptics(scene.Locate<engine::services::Haptics>()) {}

 private:
  Common::Utils::StaticService<engine::services::Analytics>::Binding _analytics;
  Common::Utils::StaticService<engine::services::Notifications>::Binding _notifications;
  Common::Utils::StaticService<engine::services::Clock>::Binding _clock;
  Common::Utils::StaticService<engine::services::Haptics>::Binding _haptics;
};

}  // namespace Brindle::Scene
