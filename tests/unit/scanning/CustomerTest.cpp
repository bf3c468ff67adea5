/*
 * Launches the checkout at a normal and at a VIP stage and checks that the matching group of
 * customers is shown, with one figure active in it.
 */
#include <gtest/gtest.h>

#include "CheckoutScene.h"
#include "game/MiniGames/Scanning/RandomCustomerBehaviour.h"

namespace scanning {
namespace {

using Brindle::MiniGames::Scanning::RandomCustomerBehaviour;

// Counts each figure's own active flag, so the result does not depend on whether the parent group
// is shown.
int ActiveFigures(const RandomCustomerBehaviour::Figures& figures) {
  int active = 0;
  for (const auto& figure : figures) active += figure->IsActiveSelf() ? 1 : 0;
  return active;
}

struct CustomerCase {
  int stage;
  bool vip;
};

class CustomerTest : public ::testing::TestWithParam<CustomerCase> {};

// In the authored group "MasterDataM", stage 6 is a VIP stage and stage 2 a normal one.
TEST_P(CustomerTest, TheTillShowsOneCustomerOfTheStagesKind) {
  CheckoutScene checkout{GetParam().stage};
  checkout.Frames(2);
  auto& customers = *checkout.manager->randomCustomerBehaviour;
  const bool vip = GetParam().vip;
  EXPECT_EQ(checkout.manager->IsVIP()->Value(), vip);
  // The two groups exclude each other, while spsParent goes with the VIP one.
  EXPECT_EQ(customers.normalCustomersParent->IsActiveSelf(), !vip);
  EXPECT_EQ(customers.vipCustomersParent->IsActiveSelf(), vip);
  EXPECT_EQ(customers.spsParent->IsActiveSelf(), vip);
  EXPECT_EQ(ActiveFigures(vip ? customers.VIPCustomersList() : customers.NormalCustomersList()), 1);
  // With at least two figures in each list, having one active means that the others were left
  // hidden.
  EXPECT_GE(customers.NormalCustomersList().size(), 2u);
  EXPECT_GE(customers.VIPCustomersList().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Stages, CustomerTest,
                         ::testing::Values(CustomerCase{2, false}, CustomerCase{6, true}));

}  // namespace
}  // namespace scanning
