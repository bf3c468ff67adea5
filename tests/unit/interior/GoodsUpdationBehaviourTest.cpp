/*
 * Drives GoodsUpdationBehaviour through launches in a headless scene and checks what it leaves in
 * the slots, the camera, the log and the message broker. The fixture builds a goods table of three
 * rows and a Goods object with four slot children; the tests run frames, set goods levels and read
 * the slots back by the names of their children. Levels are set on the level manager, not on the
 * behaviour, so the reaction to a change is tested too. Frames have to run between a change and
 * its check, because shelves, camera and paint follow at different times.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "InteriorScene.h"
#include "InteriorTables.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/rx/MessageBroker.h"
#include "game/Behaviours/Interior/ControllableCameraBehaviour.h"
#include "game/Behaviours/Interior/GoodsUpdationBehaviour.h"
#include "game/Extensions/SceneObjectExtensions.h"
#include "game/MessageArgs/ShelfMaterialChangeMessageArgs.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace interior {
namespace {

using Brindle::Behaviours::ControllableCameraBehaviour;
using Brindle::Behaviours::GoodsUpdationBehaviour;
using Brindle::MessageArgs::ShelfMaterialChangeMessageArgs;
using Brindle::Schemas::DecorUpdationMasterDataSchema;
using Brindle::Schemas::GoodsUpdationMasterDataSchema;
using Brindle::Schemas::WallpaperUpdationMasterDataSchema;
using engine::Vector3;

constexpr Vector3 Eye{0, 3, 20};

// Level and Cost are left alone here because Levels fills them from the row's position: the third
// row gets level 2 and cost 20.
GoodsUpdationMasterDataSchema Goods(const std::string& material, const std::string& s11,
                                    const std::string& s12, const std::string& s13) {
  GoodsUpdationMasterDataSchema row;
  row.ShelfMaterial = material;
  row.S11 = s11;
  row.S12 = s12;
  row.S13 = s13;
  // The same in every row, so a level change gives no reason to rebuild the Wall slot or to draw
  // the camera towards it.
  row.Wall = "Wall2";
  return row;
}

// Slots S11, S12, S13 and Wall. Level 1 changes S12 and S13 and keeps the paint; level 2 empties S11
// and changes the paint.
class GoodsUpdationBehaviourTest : public ::testing::Test {
 protected:
  GoodsUpdationBehaviourTest()
      : launch(save.Path(),
               GroupWith(Levels<WallpaperUpdationMasterDataSchema>({{0, 0, "W", "F", "C"}}),
                         Levels(std::vector<DecorUpdationMasterDataSchema>(1)),
                         Levels(std::vector{Goods("White", "Low", "Low", "Low"),
                                            Goods("White", "Low", "Tall", "Tall"),
                                            Goods("Red", "", "Tall", "Tall")})),
               [this](InteriorScene& scene) { Author(scene); }) {
    // Subscribed after launch is built but before its first frame, so the paint message of the
    // launch itself is caught too.
    messages = engine::rx::MessageBroker::Default().Receive<ShelfMaterialChangeMessageArgs>().Subscribe(
        [this](const ShelfMaterialChangeMessageArgs& message) {
          published.emplace_back(launch.Now(), message.MaterialName());
        });
  }
  // The handler writes to published through this, and published is destroyed before launch, so the
  // subscription has to end before any member goes.
  ~GoodsUpdationBehaviourTest() override { messages.Dispose(); }

  // Runs inside the InteriorScene constructor once the managers exist. The launch member is still
  // under construction then, so everything is reached through the parameter.
  void Author(InteriorScene& scene) {
    engine::GameObject& cameraObject = scene.scene.CreateGameObject("Interior Camera");
    cameraObject.GetTransform().SetPosition(Eye);
    camera = &cameraObject.AddComponent<ControllableCameraBehaviour>();
    camera->targetCamera = &cameraObject.AddComponent<engine::render::Camera>();
    // Far above the game time of the longest test, which stays under three seconds.
    camera->automaticShakeCooldownTime = 1000;
    engine::GameObject& goodsObject = scene.scene.CreateGameObject("Goods");
    float x = 0;
    for (const char* name : {"S11", "S12", "S13", "Wall"}) {
      engine::GameObject& slot = scene.scene.CreateGameObject(name, &goodsObject.GetTransform());
      // x grows before it is used, so the slots stand at 4, 8, 12 and 16. Different places make a
      // wrong mean position show up in the aim.
      slot.GetTransform().SetPosition({x += 4, 0, 0});
      slots[name] = &slot;
    }
    goods = &goodsObject.AddComponent<GoodsUpdationBehaviour>();
    goods->masterDataManager = scene.masterData;
    goods->interiorUpdationLevelManager = scene.interior;
    goods->interiorUpdationCamera = camera;
    for (const char* name : {"Low", "Tall", "Wall2"}) {
      // The template only adds a child to the root it is given. The tests look at the root, which
      // they expect to carry the template's name.
      goods->shelfPrefabs.push_back({name, [](engine::GameObject& root) {
                                       root.GetScene().CreateGameObject("Part", &root.GetTransform());
                                     }});
    }
  }

  // Lists what stands directly in the slot. Checking for a size of 1 shows that a shelf was
  // replaced and not put beside the old one.
  std::vector<engine::GameObject*> Shown(const std::string& slot) {
    return Brindle::Extensions::GetChildren(*slots.at(slot));
  }
  // Length of the difference of two unit directions: 0 when the camera looks straight at the
  // point, 2 when it looks the opposite way. An error of 0.01 is about 0.6 degrees.
  float AimError(const Vector3& point) const {
    return glm::length(camera->targetCamera->GetTransform().Forward() - glm::normalize(point - Eye));
  }

  testsupport::TempDir save;
  std::map<std::string, engine::GameObject*> slots;
  ControllableCameraBehaviour* camera = nullptr;
  GoodsUpdationBehaviour* goods = nullptr;
  // Has to stay below save, slots, camera and goods. Its constructor opens player.db in save and
  // calls Author, which fills the other three; declared later, they would be initialised
  // afterwards and lose what Author stored.
  InteriorScene launch;
  engine::rx::Subscription messages;
  std::vector<std::pair<float, std::string>> published;
};

TEST_F(GoodsUpdationBehaviourTest, LaunchPlacesEveryShelfAndSendsThePaintTwoFramesLater) {
  launch.Frame();
  for (const char* slot : {"S11", "S12", "S13"}) {
    ASSERT_EQ(Shown(slot).size(), 1u) << slot;
    EXPECT_EQ(Shown(slot)[0]->GetName(), "Low");
  }
  EXPECT_EQ(Shown("Wall")[0]->GetName(), "Wall2");
  EXPECT_TRUE(published.empty());
  launch.Frame();
  EXPECT_TRUE(published.empty());
  launch.Frame();
  // One message for the whole launch, although four slots were filled.
  ASSERT_EQ(published.size(), 1u);
  EXPECT_EQ(published[0].second, "White");
  launch.RunUntil(1.5f);
  EXPECT_EQ(Shown("S11")[0]->GetTransform().GetLocalScale(), Vector3(1, 1, 1)) << "no scale pop at launch";
}

TEST_F(GoodsUpdationBehaviourTest, ALevelRebuildsTheChangedSlotsAndVisitsTheirMeanPosition) {
  launch.RunUntil(1.5f);
  // Holds the object itself, because a rebuilt shelf would also be called "Low" and a check by
  // name would miss it.
  const engine::Ref<engine::GameObject> kept = Shown("S11")[0];
  const std::size_t sent = published.size();
  launch.interior->GoodsLevel()->SetValue(1);
  launch.Frame();
  launch.Frame();
  EXPECT_TRUE(kept && Shown("S11")[0] == kept.Get()) << "an unchanged slot keeps its shelf";
  for (const char* slot : {"S12", "S13"}) {
    ASSERT_EQ(Shown(slot).size(), 1u) << slot;
    EXPECT_EQ(Shown(slot)[0]->GetName(), "Tall");
  }
  // S12 is at x 8 and S13 at x 12, so the camera should aim at (10, 0, 0).
  const Vector3 mean =
      (slots["S12"]->GetTransform().GetPosition() + slots["S13"]->GetTransform().GetPosition()) / 2.0f;
  launch.RunUntil(launch.Now() + 0.2f);
  EXPECT_LT(AimError(mean), 0.01f);
  EXPECT_FLOAT_EQ(camera->FoV(), 115);
  EXPECT_GT(Shown("S12")[0]->GetTransform().GetLocalScale().x, 1.0f) << "new shelves pop";
  // A full second is well past the tenth of a second after which a changed paint is sent, so a
  // wrongly sent message would have arrived.
  launch.RunUntil(launch.Now() + 1.0f);
  EXPECT_EQ(published.size(), sent) << "the paint did not change";
}

TEST_F(GoodsUpdationBehaviourTest, AnEmptySlotValueClearsTheSlotAndANewPaintIsSentAfterATenthOfASecond) {
  launch.RunUntil(1.5f);
  launch.interior->GoodsLevel()->SetValue(2);
  const float changed = launch.Now();
  launch.Frame();
  launch.Frame();
  EXPECT_TRUE(Shown("S11").empty());
  // At 60 frames a second this stops after about 5 frames, at 0.083 s, and the next call after
  // about 8, at 0.133 s, so the two checks lie on either side of 0.1 s. The last message until
  // then is the one from launch.
  launch.RunUntil(changed + 0.08f);
  EXPECT_NE(published.back().second, "Red");
  launch.RunUntil(changed + 0.13f);
  EXPECT_EQ(published.back().second, "Red");
}

TEST_F(GoodsUpdationBehaviourTest, ALevelAboveTheTableShowsTheLastLevel) {
  launch.Frame();
  // The table ends at level 2, so its last row is expected: S11 empty and "Tall" in S12.
  launch.interior->GoodsLevel()->SetValue(7);
  launch.Frame();
  launch.Frame();
  EXPECT_TRUE(Shown("S11").empty());
  EXPECT_EQ(Shown("S12")[0]->GetName(), "Tall");
  EXPECT_EQ(launch.interior->GoodsLevel()->Value(), 2) << "and the level manager puts the level back";
}

TEST_F(GoodsUpdationBehaviourTest, AShelfNameWithoutTemplateIsReportedAndLeavesItsSlotEmpty) {
  testsupport::LogCapture log;
  goods->shelfPrefabs.erase(goods->shelfPrefabs.begin() + 1);  // no "Tall"
  launch.Frame();
  launch.interior->GoodsLevel()->SetValue(1);
  launch.Frame();
  launch.Frame();
  EXPECT_TRUE(Shown("S12").empty());
  EXPECT_EQ(Shown("S11")[0]->GetName(), "Low");
  const auto errors = log.Texts(engine::LogLevel::Error);
  // Level 1 asks for "Tall" in S12 and S13. The capture also covers the launch frame, which must
  // add no error because level 0 uses only "Low" and "Wall2".
  ASSERT_EQ(errors.size(), 2u) << "one for each slot";
  EXPECT_NE(errors[0].find("No shelf template is named \"Tall\""), std::string::npos) << errors[0];
}

// Built without the fixture so that S99 is the only slot and the single expected error can come
// from nothing else.
TEST(GoodsUpdationBehaviourSlotTest, ASlotThatIsNoShelfColumnIsReported) {
  testsupport::TempDir save;
  testsupport::LogCapture log;
  InteriorScene launch(save.Path(),
                       GroupWith(Levels<WallpaperUpdationMasterDataSchema>({{0, 0, "W", "F", "C"}}),
                                 Levels(std::vector<DecorUpdationMasterDataSchema>(1)),
                                 Levels(std::vector<GoodsUpdationMasterDataSchema>(1))),
                       [](InteriorScene& scene) {
                         engine::GameObject& goods = scene.scene.CreateGameObject("Goods");
                         scene.scene.CreateGameObject("S99", &goods.GetTransform());
                         auto& behaviour = goods.AddComponent<GoodsUpdationBehaviour>();
                         behaviour.masterDataManager = scene.masterData;
                         behaviour.interiorUpdationLevelManager = scene.interior;
                       });
  launch.Frame();
  const auto errors = log.Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"S99\" is not a shelf column"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace interior
