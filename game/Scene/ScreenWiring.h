#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Brindle::Scene {

// The anchors the screen builders place their widgets by.
namespace ScreenAnchors {
inline constexpr engine::Vector2 Top{0.5f, 1};
inline constexpr engine::Vector2 Bottom{0.5f, 0};
inline constexpr engine::Vector2 Middle{0.5f, 0.5f};
}  // namespace ScreenAnchors

// Makes a button's click call a handler of its view; once the view is gone the click does nothing.
template <class View, class Handler>
void Wire(engine::ui::Button& button, View& view, Handler handler) {
  button.OnClick().AddListener([view = engine::Ref<View>(&view), handler] {
    if (view) (view.Get()->*handler)();
  });
}

}  // namespace Brindle::Scene
