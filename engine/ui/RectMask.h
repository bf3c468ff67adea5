#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Clips the drawing and hit testing of its object's descendants to the screen bounds of its object's
// rectangle (while enabled).
class RectMask : public Component {};

}  // namespace engine::ui
