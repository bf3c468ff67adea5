/*
 * CartName drives the view: Start subscribes to it, and the handler picks the named model from a
 * set that is instantiated once and then cached.
 */
#include "game/Behaviours/SwitchCartSkinBehaviour.h"

#include "game/Behaviours/SkinModels.h"

namespace Brindle::Behaviours {

std::shared_ptr<engine::rx::ReactiveProperty<std::string>> SwitchCartSkinBehaviour::CartName() {
  return LazyRP<std::string>("CartName");
}

const SwitchCartSkinBehaviour::Instances& SwitchCartSkinBehaviour::CartsDictionary() {
  // Held by shared_ptr so that the returned reference points into the cache, not at a temporary
  // map.
  return *Lazy<std::shared_ptr<const Instances>>("CartsDictionary", [this] {
    auto instances = SkinModels::Instantiate(GetGameObject(), *prefabsManager->CartPrefabs());
    for (const auto& [name, model] : instances) SkinModels::MakeDisplayOnly(*model);
    return std::make_shared<const Instances>(std::move(instances));
  });
}

void SwitchCartSkinBehaviour::Start() {
  AddDisposable(
      CartName()->Subscribe([this](const std::string& name) { SkinModels::Show(CartsDictionary(), name); }));
}

}  // namespace Brindle::Behaviours
