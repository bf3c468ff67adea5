#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Managers/PrefabsManager.h"

namespace Brindle::Behaviours {

// Shows the scanner skin named by ScannerName as a child model; no model for an empty or unknown name.
class SwitchScannerSkinBehaviour : public Common::ReactiveBehaviourBase {
 public:
  using Instances = std::map<std::string, engine::Ref<engine::GameObject>, std::less<>>;

  // Set by the scene author.
  engine::Required<Managers::PrefabsManager> prefabsManager{this, "prefabsManager"};

  // The name of the skin to show.
  std::shared_ptr<engine::rx::ReactiveProperty<std::string>> ScannerName();
  // One model per scanner template, made under this object on first use.
  const Instances& ScannersDictionary();

 protected:
  void Start() override;
};

}  // namespace Brindle::Behaviours
