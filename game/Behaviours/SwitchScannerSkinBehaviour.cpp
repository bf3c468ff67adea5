/*
 * Start ties ScannerName to the models, so setting the name switches the visible one; the models
 * themselves are built once and reused.
 */
#include "game/Behaviours/SwitchScannerSkinBehaviour.h"

#include "game/Behaviours/SkinModels.h"

namespace Brindle::Behaviours {

std::shared_ptr<engine::rx::ReactiveProperty<std::string>> SwitchScannerSkinBehaviour::ScannerName() {
  return LazyRP<std::string>("ScannerName");
}

const SwitchScannerSkinBehaviour::Instances& SwitchScannerSkinBehaviour::ScannersDictionary() {
  return *Lazy<std::shared_ptr<const Instances>>("ScannersDictionary", [this] {
    return std::make_shared<const Instances>(
        SkinModels::Instantiate(GetGameObject(), *prefabsManager->ScannerPrefabs()));
  });
}

void SwitchScannerSkinBehaviour::Start() {
  // Subscribing delivers the current value at once, so the models are instantiated during Start,
  // even before a name is set.
  AddDisposable(ScannerName()->Subscribe(
      [this](const std::string& name) { SkinModels::Show(ScannersDictionary(), name); }));
}

}  // namespace Brindle::Behaviours
