/*
 * Checks how the wall and floor receivers swap materials on a MeshRenderer when a material change
 * message is published. The fixture covers a correctly set up wall receiver: which slot it
 * changes, how names are matched, and when it starts and stops listening. The parameterised suite
 * gives a floor receiver faulty settings and expects one logged error and no change. Messages go
 * through the default broker, and a receiver hears them only after the scene has run a frame, so a
 * test that expects a change runs one before publishing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/rx/MessageBroker.h"
#include "game/MessageReceivers/FloorMaterialChangeMessageReceiver.h"
#include "game/MessageReceivers/WallMaterialChangeMessageReceiver.h"
#include "support/LogCapture.h"

namespace interior {
namespace {

using Brindle::MessageArgs::FloorMaterialChangeMessageArgs;
using Brindle::MessageArgs::WallMaterialChangeMessageArgs;
using Brindle::MessageReceivers::FloorMaterialChangeMessageReceiver;
using Brindle::MessageReceivers::WallMaterialChangeMessageReceiver;
using engine::render::Material;
using engine::render::MeshRenderer;
using Materials = std::vector<std::shared_ptr<Material>>;

std::shared_ptr<Material> Named(const std::string& name) {
  return std::make_shared<Material>(name);
}

// A renderer with three slots and a wall receiver changing only slot 1, which knows "Brick" (authored as
// a copy named "Brick instance") and "Tiles".
class MaterialChangeMessageReceiverTest : public ::testing::Test {
 protected:
  MaterialChangeMessageReceiverTest() {
    engine::GameObject& wall = scene.CreateGameObject("Wall");
    renderer = &wall.AddComponent<MeshRenderer>(
        std::make_shared<engine::render::Mesh>(engine::render::meshes::Box({1, 1, 1})), initial);
    receiver = &wall.AddComponent<WallMaterialChangeMessageReceiver>();
    receiver->subjectMaterialIndice = {1};
    receiver->SetAlternativeMaterials({brick, tiles});
  }
  // The broker is shared between tests, so the receiver has to be gone before the next test
  // publishes wall messages of its own.
  ~MaterialChangeMessageReceiverTest() override { scene.DestroyAllNow(); }

  void Publish(const std::string& name) {
    engine::rx::MessageBroker::Default().Publish(WallMaterialChangeMessageArgs(name));
  }
  // The lists hold shared pointers, so comparing them compares identity: a slot must hold the very
  // material object that was given, not a copy with the same name.
  Materials Slots() const { return renderer->GetSharedMaterials(); }

  engine::Scene scene;
  Materials initial{Named("First"), Named("Second"), Named("Third")};
  // Found by the message "Brick", because the " instance" ending is dropped from the material's
  // name. It is not dropped from the message, so "Brick instance" counts as unknown.
  std::shared_ptr<Material> brick = Named("Brick instance");
  std::shared_ptr<Material> tiles = Named("Tiles");
  MeshRenderer* renderer = nullptr;
  WallMaterialChangeMessageReceiver* receiver = nullptr;
};

TEST_F(MaterialChangeMessageReceiverTest, ChangesOnlyItsSubjectSlotToTheNamedAlternative) {
  scene.Frame(1.0f / 60);
  Publish("Brick");
  EXPECT_EQ(Slots(), (Materials{initial[0], brick, initial[2]}));
  Publish("Tiles");
  EXPECT_EQ(Slots(), (Materials{initial[0], tiles, initial[2]}));
}

TEST_F(MaterialChangeMessageReceiverTest, AnUnknownNameRestoresTheStartingMaterial) {
  scene.Frame(1.0f / 60);
  Publish("Tiles");
  // "Marble" has to undo "Tiles". The other two names then start from the restored list and must
  // leave it alone, which shows that neither selects an alternative.
  for (const std::string unknown : {"Marble", "Brick instance", ""}) {
    Publish(unknown);
    EXPECT_EQ(Slots(), initial) << unknown;
  }
}

TEST_F(MaterialChangeMessageReceiverTest, IgnoresOtherMessageKindsAndListensOnlyOnceStarted) {
  Publish("Brick");
  EXPECT_EQ(Slots(), initial) << "not started yet";
  scene.Frame(1.0f / 60);
  // The wall receiver knows the name "Brick", so only the message type can keep it from reacting.
  // The check below also shows that the message published before the start was not kept and
  // applied later.
  engine::rx::MessageBroker::Default().Publish(FloorMaterialChangeMessageArgs("Brick"));
  EXPECT_EQ(Slots(), initial);
}

TEST_F(MaterialChangeMessageReceiverTest, StopsListeningWhenDestroyed) {
  scene.Frame(1.0f / 60);
  scene.Destroy(*receiver);
  // A frame runs between Destroy and the message, so silence is required from the next frame on.
  // The renderer stays alive and can still be read.
  scene.Frame(1.0f / 60);
  Publish("Brick");
  EXPECT_EQ(Slots(), initial);
}

// One faulty setup. The name becomes part of the test name, so it must be unique and free of
// spaces; problem is a piece of text the logged error has to contain.
struct AuthoringFault {
  const char* name;
  std::vector<int> slots;
  Materials alternatives;
  const char* problem;
};

class MaterialChangeMessageReceiverFaultTest : public ::testing::TestWithParam<AuthoringFault> {};

TEST_P(MaterialChangeMessageReceiverFaultTest, IsReportedAndChangesNothing) {
  const AuthoringFault& fault = GetParam();
  engine::Scene scene;
  const Materials initial{Named("A"), Named("B")};
  engine::GameObject& floor = scene.CreateGameObject("Floor");
  auto& renderer = floor.AddComponent<MeshRenderer>(
      std::make_shared<engine::render::Mesh>(engine::render::meshes::Plane(1, 1)), initial);
  auto& receiver = floor.AddComponent<FloorMaterialChangeMessageReceiver>();
  receiver.subjectMaterialIndice = fault.slots;
  receiver.alternativeMaterials = fault.alternatives;
  // Capturing starts before the first frame, where the receiver starts, and lasts past the
  // message, so the single error has to cover both.
  testsupport::LogCapture log;
  scene.Frame(1.0f / 60);
  // "Oak" is among the alternatives in each case, so an unchanged renderer shows that the faulty
  // receiver stayed inactive, not that the name was unknown.
  engine::rx::MessageBroker::Default().Publish(FloorMaterialChangeMessageArgs("Oak"));
  const auto errors = log.Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(fault.problem), std::string::npos) << errors[0];
  EXPECT_EQ(renderer.GetSharedMaterials(), initial);
  scene.DestroyAllNow();
}

// The renderer has two materials, so slot 2 is one past the last valid index, 1. "Oak" and "Oak
// instance" clash because both answer to "Oak" once the ending is dropped.
INSTANTIATE_TEST_SUITE_P(
    Faults, MaterialChangeMessageReceiverFaultTest,
    ::testing::Values(AuthoringFault{"DuplicateSlot", {0, 0}, {Named("Oak")}, "slot 0 twice"},
                      AuthoringFault{"MissingSlot", {2}, {Named("Oak")}, "slot 2 of 2"},
                      AuthoringFault{
                          "DuplicateName", {0}, {Named("Oak"), Named("Oak instance")}, "two alternative"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace interior
