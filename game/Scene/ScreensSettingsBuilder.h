#pragma once

#include "engine/core/GameObject.h"
#include "game/Scene/ScreenManagers.h"
#include "game/Scene/ScreensWidgets.h"
#include "game/Views/SettingsView.h"

namespace Brindle::Scene {

// The settings panel over the title: a dimmed backdrop, a card with the sound, vibration and
// fullscreen switches, and a close button. Hidden until the gear opens it. Its view goes on the
// title's screen object and the panel into the title's content, which the screen shows and hides
// as a whole while the panel keeps its own state.
class ScreensSettingsBuilder {
 public:
  static Views::SettingsView& Build(ScreensWidgets& widgets, engine::GameObject& screen,
                                    engine::GameObject& content, const ScreenManagers& managers);
};

}  // namespace Brindle::Scene
