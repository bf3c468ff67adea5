#pragma once

#include "game/Scene/SkinTemplates.h"
#include "game/Schemas/SkinTemplateNames.h"

namespace testsupport {

// The names of the game's own skin templates, as the scene builder hands them to the game.
inline Brindle::Schemas::SkinTemplateNames GameSkinNames() {
  return Brindle::Schemas::SkinTemplateNames::Of(Brindle::Scene::SkinTemplates::Scanners(),
                                                 Brindle::Scene::SkinTemplates::Carts());
}

}  // namespace testsupport
