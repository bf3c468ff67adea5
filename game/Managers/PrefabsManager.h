#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Template.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::Managers {

// Holds the object templates of goods, scanners and carts; looks skins up by name and picks the
// goods of a checkout stage from its number, so a replayed stage shows the same goods.
class PrefabsManager : public Common::ReactiveBehaviourBase {
 public:
  using TemplatesByName = std::map<std::string, const engine::Template*, std::less<>>;

  // Set by the scene author: every kind of goods (at least 5), and one template per skin named by it.
  std::vector<engine::Template> itemPrefabs;
  std::vector<engine::Template> scannerPrefabs;
  std::vector<engine::Template> cartPrefabs;

  const std::vector<engine::Template>& ItemPrefabs() const { return itemPrefabs; }
  // Scanner templates by name, built on first use; two templates of one name are an error.
  std::shared_ptr<const TemplatesByName> ScannerPrefabs();
  // Cart templates by name, the same way.
  std::shared_ptr<const TemplatesByName> CartPrefabs();
  // The goods template of the indexInStage-th item of stage stageNum: the same on every play.
  const engine::Template& GetRandomPrefab(int stageNum, int indexInStage);

 private:
  static std::shared_ptr<const TemplatesByName> ByName(const std::vector<engine::Template>& templates);

  std::unordered_map<int, std::vector<int>> _stageWisePrefabIndice;
};

}  // namespace Brindle::Managers
