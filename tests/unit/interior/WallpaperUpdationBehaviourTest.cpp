/*
 * Checks when and in what order the wallpaper behaviour announces wall, floor and ceiling
 * materials through the message broker, and how a new wallpaper level moves the camera. The
 * fixture builds a small scene with two wallpaper levels, subscribes to the three material
 * messages and logs each one with the frame it arrived on. The tests then advance the scene and
 * compare that log with the expected frames and names. Because the broker is the process-wide
 * default, the fixture has to end its subscriptions before it goes away.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "InteriorScene.h"
#include "InteriorTables.h"
#include "engine/render/Camera.h"
#include "engine/rx/MessageBroker.h"
#include "game/Behaviours/Interior/ControllableCameraBehaviour.h"
#include "game/Behaviours/Interior/WallpaperUpdationBehaviour.h"
#include "game/MessageArgs/CeilMaterialChangeMessageArgs.h"
#include "game/MessageArgs/FloorMaterialChangeMessageArgs.h"
#include "game/MessageArgs/WallMaterialChangeMessageArgs.h"
#include "support/TempDir.h"

namespace interior {
namespace {

using Brindle::Behaviours::ControllableCameraBehaviour;
using Brindle::Behaviours::WallpaperUpdationBehaviour;
using Brindle::Schemas::DecorUpdationMasterDataSchema;
using Brindle::Schemas::GoodsUpdationMasterDataSchema;
using Brindle::Schemas::WallpaperUpdationMasterDataSchema;

// One logged message. Equality compares the frame as well as the text, so a right name on the
// wrong frame still fails.
struct Sent {
  std::int64_t frame;
  std::string message;
  bool operator==(const Sent&) const = default;
};

// Level 1 changes only the floor.
class WallpaperUpdationBehaviourTest : public ::testing::Test {
 protected:
  WallpaperUpdationBehaviourTest()
      : launch(save.Path(),
               GroupWith(Levels<WallpaperUpdationMasterDataSchema>(
                             {{0, 0, "Plaster", "Concrete", "Panels"}, {0, 0, "Plaster", "Oak", "Panels"}}),
                         Levels(std::vector<DecorUpdationMasterDataSchema>(1)),
                         Levels(std::vector<GoodsUpdationMasterDataSchema>(1))),
               [this](InteriorScene& scene) {
                 // The wallpaper behaviour needs its camera reference, so the camera object is
                 // built first and kept in the fixture for the tests to turn and read.
                 engine::GameObject& cameraObject = scene.scene.CreateGameObject("Interior Camera");
                 camera = &cameraObject.AddComponent<ControllableCameraBehaviour>();
                 camera->targetCamera = &cameraObject.AddComponent<engine::render::Camera>();
                 camera->automaticShakeCooldownTime = 1000;
                 auto& wallpaper =
                     scene.scene.CreateGameObject("Wallpaper").AddComponent<WallpaperUpdationBehaviour>();
                 wallpaper.masterDataManager = scene.masterData;
                 wallpaper.interiorUpdationLevelManager = scene.interior;
                 wallpaper.interiorUpdationCamera = camera;
               }) {
    auto& broker = engine::rx::MessageBroker::Default();
    // The handles are kept because the lambdas capture this fixture and the destructor has to end
    // them.
    subscriptions = {
        broker.Receive<Brindle::MessageArgs::WallMaterialChangeMessageArgs>().Subscribe(
            [this](const auto& m) { Record("wall " + m.MaterialName()); }),
        broker.Receive<Brindle::MessageArgs::FloorMaterialChangeMessageArgs>().Subscribe(
            [this](const auto& m) { Record("floor " + m.MaterialName()); }),
        broker.Receive<Brindle::MessageArgs::CeilMaterialChangeMessageArgs>().Subscribe(
            [this](const auto& m) { Record("ceil " + m.MaterialName()); }),
    };
  }
  ~WallpaperUpdationBehaviourTest() override {
    // The default broker outlives the fixture. A subscription left open would let a later test's
    // message call Record on a destroyed object.
    for (auto& subscription : subscriptions) subscription.Dispose();
  }

  void Record(const std::string& message) { sent.push_back({launch.scene.GetTime().frameCount(), message}); }

  testsupport::TempDir save;
  // Members initialise in declaration order, so this null is set before launch receives the lambda
  // that fills the pointer. Declared after launch, the default could overwrite the camera already
  // stored.
  ControllableCameraBehaviour* camera = nullptr;
  InteriorScene launch;
  std::vector<engine::rx::Subscription> subscriptions;
  std::vector<Sent> sent;
};

TEST_F(WallpaperUpdationBehaviourTest, LaunchAnnouncesEachMaterialAfterAFrameAndAgainAfterATenthOfASecond) {
  launch.Frame();
  // Taken after the first frame, so the first announcement is expected on the frame that follows
  // it.
  const std::int64_t started = launch.scene.GetTime().frameCount();
  launch.RunUntil(0.5f);
  const std::int64_t tenth =
      started + 6;  // 0.1 s at 60 frames a second, give or take the frame a wait resolves on
  ASSERT_EQ(sent.size(), 6u);
  EXPECT_EQ(
      (std::vector<Sent>(sent.begin(), sent.begin() + 3)),
      (std::vector<Sent>{
          {started + 1, "wall Plaster"}, {started + 1, "floor Concrete"}, {started + 1, "ceil Panels"}}));
  // The second round depends on a timed wait, so it may land one frame either side; the first
  // round is compared exactly.
  for (std::size_t i = 3; i < 6; ++i) EXPECT_NEAR(sent[i].frame, tenth, 1) << sent[i].message;
  EXPECT_EQ(sent[3].message, "wall Plaster");
  EXPECT_EQ(sent[4].message, "floor Concrete");
  EXPECT_EQ(sent[5].message, "ceil Panels");
}

TEST_F(WallpaperUpdationBehaviourTest, ALevelSendsOnlyTheChangedMaterialAndVisitsTheStartingView) {
  // By 1.5 seconds both launch rounds are over, and clearing the log below leaves room for the
  // level change alone.
  launch.RunUntil(1.5f);
  const engine::Vector3 startView = camera->Direction();
  // Turned away from the start on purpose: had the camera stayed put, the last check would pass
  // without a visit.
  camera->SetDirection(startView + engine::Vector3(5, 10, 0));
  sent.clear();
  // Level 0 is Plaster, Concrete, Panels and level 1 is Plaster, Oak, Panels, so the floor is the
  // one difference.
  launch.interior->WallpaperLevel()->SetValue(1);
  const std::int64_t changed = launch.scene.GetTime().frameCount();
  launch.RunUntil(launch.Now() + 0.2f);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].message, "floor Oak");
  EXPECT_NEAR(sent[0].frame, changed + 6, 1);
  EXPECT_FLOAT_EQ(camera->FoV(), 115);
  EXPECT_NEAR(glm::length(camera->Direction() - startView), 0, 0.01f)
      << "a visit without a target faces the start";
}

}  // namespace
}  // namespace interior
