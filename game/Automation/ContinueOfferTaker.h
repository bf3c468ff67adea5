#pragma once

#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace Brindle::Automation {

// What every bot of a game with the continue offer does when the offer shows: press its continue
// button. Returns whether it pressed.
bool PressContinueWhenOffered(engine::Scene& scene, engine::input::Input& input);

}  // namespace Brindle::Automation
