#pragma once

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Managers/PrefabsManager.h"

namespace Brindle::Behaviours::SkinModels {

using Instances = std::map<std::string, engine::Ref<engine::GameObject>, std::less<>>;

// One instance of every template under parent, each named after its skin.
Instances Instantiate(engine::GameObject& parent, const Managers::PrefabsManager::TemplatesByName& templates);
// Activates the instance named shown and deactivates every other one.
void Show(const Instances& instances, const std::string& shown);
// Takes the rigid bodies and colliders off a model so it only shows.
void MakeDisplayOnly(engine::GameObject& model);

}  // namespace Brindle::Behaviours::SkinModels
