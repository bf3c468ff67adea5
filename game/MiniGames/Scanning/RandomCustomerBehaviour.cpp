/*
 * Shows customers on two levels: one figure is active within each group, and the VIP state decides
 * which group's parent is active. Start picks a figure in both groups and then subscribes to the
 * VIP state. Later calls to ChangeCustomer pick again in the current group only.
 */
#include "game/MiniGames/Scanning/RandomCustomerBehaviour.h"

#include "engine/core/Rng.h"
#include "game/MiniGames/Scanning/ScanningMiniGameManager.h"

namespace Brindle::MiniGames::Scanning {

RandomCustomerBehaviour::Figures RandomCustomerBehaviour::ChildrenOf(
    const engine::Ref<engine::GameObject>& parent) {
  Figures figures;
  // An unset parent gives an empty list, which ChangeCustomer then leaves alone.
  if (!parent) return figures;
  for (engine::Transform* child : parent->GetTransform().Children())
    figures.emplace_back(&child->GetGameObject());
  return figures;
}

const RandomCustomerBehaviour::Figures& RandomCustomerBehaviour::NormalCustomersList() {
  // The list is built on first use and kept, so children added to the parent later are never
  // chosen.
  return *Lazy<std::shared_ptr<const Figures>>("NormalCustomersList", [this] {
    return std::make_shared<const Figures>(ChildrenOf(normalCustomersParent));
  });
}

const RandomCustomerBehaviour::Figures& RandomCustomerBehaviour::VIPCustomersList() {
  return *Lazy<std::shared_ptr<const Figures>>(
      "VIPCustomersList", [this] { return std::make_shared<const Figures>(ChildrenOf(vipCustomersParent)); });
}

bool RandomCustomerBehaviour::IsVIP() {
  return scanningMiniGameManager->IsVIP()->Value();
}

void RandomCustomerBehaviour::Start() {
  // Both groups get a figure up front, because a change of VIP state only switches the parents and
  // picks nobody.
  ChangeCustomer(NormalCustomersList());
  ChangeCustomer(VIPCustomersList());
  AddDisposable(scanningMiniGameManager->IsVIP()->Subscribe([this](bool isVIP) { OnIsVIPChanged(isVIP); }));
}

void RandomCustomerBehaviour::ChangeCustomer(const Figures& customersList) {
  if (customersList.empty()) return;
  const auto chosen =
      static_cast<std::size_t>(engine::Random::Range(0, static_cast<std::int32_t>(customersList.size())));
  // Every figure is set, not just the chosen one, so the previous customer is hidden in the same
  // pass. The same figure may be chosen twice running.
  for (std::size_t i = 0; i < customersList.size(); ++i) {
    if (customersList[i]) customersList[i]->SetActive(i == chosen);
  }
}

void RandomCustomerBehaviour::ChangeCustomer() {
  ChangeCustomer(IsVIP() ? VIPCustomersList() : NormalCustomersList());
}

void RandomCustomerBehaviour::OnIsVIPChanged(bool isVIP) {
  if (normalCustomersParent) normalCustomersParent->SetActive(!isVIP);
  if (vipCustomersParent) vipCustomersParent->SetActive(isVIP);
  if (spsParent) spsParent->SetActive(isVIP);
}

}  // namespace Brindle::MiniGames::Scanning
