#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "game/Common/ReactiveBehaviourBase.h"

namespace Brindle::MiniGames::Scanning {

class ScanningMiniGameManager;

// Picks the customer standing at the till: a random normal figure, or on a VIP stage a random VIP
// figure with the VIP extras shown.
class RandomCustomerBehaviour : public Common::ReactiveBehaviourBase {
 public:
  using Figures = std::vector<engine::Ref<engine::GameObject>>;

  // Set by the scene author.
  engine::Required<ScanningMiniGameManager> scanningMiniGameManager{this, "scanningMiniGameManager"};
  engine::Required<engine::GameObject> normalCustomersParent{this, "normalCustomersParent"};
  engine::Required<engine::GameObject> vipCustomersParent{this, "vipCustomersParent"};
  // Objects shown only on a VIP stage.
  engine::Required<engine::GameObject> spsParent{this, "spsParent"};

  // Whether the current stage is a VIP stage.
  bool IsVIP();
  // The direct children of each parent, taken once.
  const Figures& NormalCustomersList();
  const Figures& VIPCustomersList();
  // Shows one random figure of the current kind of customer.
  void ChangeCustomer();

 protected:
  void Start() override;

 private:
  static void ChangeCustomer(const Figures& customersList);
  void OnIsVIPChanged(bool isVIP);
  static Figures ChildrenOf(const engine::Ref<engine::GameObject>& parent);
};

}  // namespace Brindle::MiniGames::Scanning
