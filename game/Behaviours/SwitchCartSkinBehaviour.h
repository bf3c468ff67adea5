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

// Shows the cart skin named by CartName as a display-only child model (no body, no colliders).
class SwitchCartSkinBehaviour : public Common::ReactiveBehaviourBase {
 public:
  using Instances = std::map<std::string, engine::Ref<engine::GameObject>, std::less<>>;

  // Set by the scene author.
  engine::Required<Managers::PrefabsManager> prefabsManager{this, "prefabsManager"};

  // The name of the skin to show.
  std::shared_ptr<engine::rx::ReactiveProperty<std::string>> CartName();
  // One model per cart template, made under this object on first use.
  const Instances& CartsDictionary();

 protected:
  void Start() override;
};

}  // namespace Brindle::Behaviours
