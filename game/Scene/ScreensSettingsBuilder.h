#pragma once

#include "engine/core/GameObject.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/ScreensWidgets.h"
#include "game/Views/SettingsView.h"

namespace Brindle::Scene {

// The settings panel over the title: a dimmed backdrop, a card with the sound, vibration and
// fullscreen switches, and a close button. Hidden until the gear opens it.
class ScreensSettingsBuilder {
 public:
  static Views::SettingsView& Build(ScreensWidgets& widgets, engine::GameObject& screen,
                                    const GameManagers& managers);
};

}  // namespace Brindle::Scene
