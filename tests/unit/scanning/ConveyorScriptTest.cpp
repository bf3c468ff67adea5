/*
 * Checks that a conveyor drives the bodies touching it and stops driving them once switched off.
 * The fixture builds its own belt and crate away from the checkout, and the test follows the
 * belt's velocity into the crate's.
 */
#include <gtest/gtest.h>

#include "CheckoutScene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/MiniGames/Scanning/ConveyorScript.h"

namespace scanning {
namespace {

using Brindle::MiniGames::Scanning::ConveyorScript;
using engine::Vector3;

// A general belt far from the till, tipped so its local downward axis runs along +z, with a crate on it.
class ConveyorScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Scene& scene = checkout.GetScene();
    scene.BuildDeferred([&] {
      engine::GameObject& beltObject = scene.CreateGameObject("Test Belt");
      beltObject.GetTransform().SetPosition({40, 0, 40});
      // Turning by -90 degrees about x takes local down (0, -1, 0) to (0, 0, 1). It also lays the
      // box flat, with its 8 along z and its 0.2 thickness upright.
      beltObject.GetTransform().SetRotation(glm::angleAxis(glm::radians(-90.0f), Vector3(1, 0, 0)));
      beltObject.AddComponent<engine::physics::BoxCollider>().SetSize({4, 8, 0.2f});
      belt = &beltObject.AddComponent<ConveyorScript>();
      belt->conveyorDriveSpeed = 1.5f;
      engine::GameObject& crate = scene.CreateGameObject("Crate");
      // The belt's top is at 0.1 and the crate's half height is 0.25, so a centre at 0.35 starts
      // it just touching.
      crate.GetTransform().SetPosition({40, 0.35f, 40});
      crate.AddComponent<engine::physics::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
      body = &crate.AddComponent<engine::physics::Rigidbody>();
    });
    checkout.Frames(30);
  }

  // Stage 2 waits on the title, so no checkout play runs alongside the test.
  CheckoutScene checkout{2};
  ConveyorScript* belt = nullptr;
  engine::physics::Rigidbody* body = nullptr;
};

TEST_F(ConveyorScriptTest, CarriesTouchingBodiesAlongItsDownwardAxisWhileOn) {
  EXPECT_NEAR(glm::distance(belt->conveyorDirectionVector, Vector3(0, 0, 1)), 0, 1e-5f);
  ASSERT_EQ(belt->listOfRigidbodiesOnConveyor.size(), 1u) << "the crate landed on the belt";
  EXPECT_EQ(belt->conveyorVelocityVector, Vector3(0, 0, 0)) << "off as authored: no transport";

  belt->conveyorOn = true;
  checkout.Frame();
  EXPECT_NEAR(glm::distance(belt->conveyorVelocityVector, Vector3(0, 0, 1.5f)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(body->GetVelocity(), Vector3(0, 0, 1.5f)), 0, 1e-4f);
  checkout.Frames(20);
  // At 1.5 units per second, 20 frames of a sixtieth of a second carry the crate about 0.5, hence
  // the bound of 0.4 past its start at 40.
  EXPECT_GT(body->GetPosition().z, 40.4f) << "moved with the belt";
  EXPECT_GT(belt->conveyorBeltMaterialOffset, 0) << "the belt's texture scrolls";

  belt->conveyorOn = false;
  checkout.Frame();
  EXPECT_EQ(belt->conveyorVelocityVector, Vector3(0, 0, 0));
  EXPECT_NEAR(glm::length(body->GetVelocity()), 0, 1e-4f) << "the transport velocity is taken out at once";
}

}  // namespace
}  // namespace scanning
