/*
 * Runs once at start: the stands are indexed by the name of their first child, the order is built
 * as the default name followed by the reward table's names, and each match along that order gets
 * the next slot. Unmatched stands keep the position and active state they had.
 */
#include "game/Behaviours/Skins/SkinStandsArrangementBehaviour.h"

#include <map>

#include "engine/core/GameObject.h"
#include "game/Behaviours/Skins/SwitchSkinButtonBehaviour.h"

namespace Brindle::Behaviours::Skins {

void SkinStandsArrangementBehaviour::Start() {
  std::map<std::string, engine::GameObject*, std::less<>> standsByName;
  for (engine::Transform* child : GetTransform().Children()) {
    engine::GameObject& object = child->GetGameObject();
    // A child with no children of its own has no name to index. If two stands share a name,
    // emplace keeps the first.
    if (object.GetComponent<SwitchSkinButtonBehaviour>() && child->ChildCount() > 0)
      standsByName.emplace(child->GetChild(0).GetGameObject().GetName(), &object);
  }
  std::vector<std::string> order{defaultSkinName};
  const auto& rewards = skinType == Enums::SkinType::Cart ? masterDataManager->AllCartSkinNames()
                                                          : masterDataManager->AllScannerSkinNames();
  for (const auto& [stage, name] : rewards) order.push_back(name);
  std::size_t slot = 0;
  for (const std::string& name : order) {
    auto found = standsByName.find(name);
    // A name without a stand uses up no slot, so the next match closes the gap.
    if (found == standsByName.end() || slot >= slots.size()) continue;
    found->second->GetTransform().SetLocalPosition(slots[slot++]);
    found->second->SetActive(true);
    // A skin rewarded twice keeps its first place.
    standsByName.erase(found);
  }
}

}  // namespace Brindle::Behaviours::Skins
