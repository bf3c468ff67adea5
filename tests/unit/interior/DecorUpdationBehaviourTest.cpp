/*
 * Tests that the decorations standing in the interior follow the decor level, and that changed
 * ones are revealed by camera visits. The fixture writes master data rows that give a decoration
 * name for each category, authors one place and two templates per category, and launches an
 * InteriorScene with them. A test then sets DecorLevel or GoodsLevel, runs frames, and looks at
 * the children of the places, the camera's aim or the log. Decorations present at launch are
 * visible at once; those from a later change stand hidden until their turn.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "InteriorScene.h"
#include "InteriorTables.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/Behaviours/Interior/ControllableCameraBehaviour.h"
#include "game/Behaviours/Interior/DecorUpdationBehaviour.h"
#include "game/Extensions/SceneObjectExtensions.h"
#include "game/Scene/InteriorModel.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace interior {
namespace {

using Brindle::Behaviours::ControllableCameraBehaviour;
using Brindle::Behaviours::DecorUpdationBehaviour;
using Brindle::Schemas::DecorUpdationMasterDataSchema;
using Brindle::Schemas::GoodsUpdationMasterDataSchema;
using Brindle::Schemas::WallpaperUpdationMasterDataSchema;
using engine::Vector3;

constexpr Vector3 Eye{0, 2, 20};
// Each decoration has a part near the camera and one far from it.
constexpr Vector3 NearPart{0, 1, 4};
constexpr Vector3 FarPart{0, 1, -8};

// Walks the columns through their member pointers and gives each its own name plus "A", such as
// ClockA, unless changes holds a value for it. An empty string there counts as a value: it clears
// the name and does not fall back to the default.
DecorUpdationMasterDataSchema RowNaming(const std::map<std::string, std::string>& changes) {
  DecorUpdationMasterDataSchema row;
  for (const auto& column : DecorUpdationMasterDataSchema::Columns) {
    const auto changed = changes.find(std::string(column.Name));
    row.*column.Member = changed != changes.end() ? changed->second : std::string(column.Name) + "A";
  }
  return row;
}

GoodsUpdationMasterDataSchema GoodsWithWall(const std::string& wall) {
  GoodsUpdationMasterDataSchema row;
  row.Wall = wall;
  return row;
}

// Makes a template whose build function puts two bare children, Near and Far, under the root.
// Their unequal distances from the camera keep the weighted focus point apart from the plain
// middle.
engine::Template Decoration(const std::string& name) {
  return {name, [](engine::GameObject& root) {
            for (const auto& [part, position] : {std::pair{"Near", NearPart}, std::pair{"Far", FarPart}}) {
              root.GetScene()
                  .CreateGameObject(part, &root.GetTransform())
                  .GetTransform()
                  .SetLocalPosition(position);
            }
          }};
}

// Levels: 0 names "<Category>A" everywhere but an empty board and an unknown animal; 1 changes the
// clock and the plants to "B"; 2 empties the clock again. Goods level 1 puts up "Wall1".
class DecorUpdationBehaviourTest : public ::testing::Test {
 protected:
  // The position of a row in its list is its level, so goods level 0 is Wall2 and a launch starts
  // without Wall1. Author is passed as a callback that adds the camera and the decor to the
  // launched scene.
  DecorUpdationBehaviourTest()
      : launch(
            save.Path(),
            GroupWith(
                Levels<WallpaperUpdationMasterDataSchema>({{0, 0, "W", "F", "C"}}),
                Levels(std::vector{
                    RowNaming({{"Boards", ""}, {"Animals", "Unicorn"}}),
                    RowNaming(
                        {{"Boards", ""}, {"Animals", "Unicorn"}, {"Clock", "ClockB"}, {"Plants", "PlantsB"}}),
                    RowNaming(
                        {{"Boards", ""}, {"Animals", "Unicorn"}, {"Clock", ""}, {"Plants", "PlantsB"}})}),
                Levels(std::vector{GoodsWithWall("Wall2"), GoodsWithWall("Wall1")})),
            [this](InteriorScene& scene) { Author(scene); }) {}

  void Author(InteriorScene& scene) {
    engine::GameObject& cameraObject = scene.scene.CreateGameObject("Interior Camera");
    cameraObject.GetTransform().SetPosition(Eye);
    camera = &cameraObject.AddComponent<ControllableCameraBehaviour>();
    camera->targetCamera = &cameraObject.AddComponent<engine::render::Camera>();
    // Keeps the idle sway out of these tests, which run for a few seconds and would otherwise find
    // the camera turned away from where they expect it.
    camera->automaticShakeCooldownTime = 1000;

    engine::GameObject& decorObject = scene.scene.CreateGameObject("Decor");
    decor = &decorObject.AddComponent<DecorUpdationBehaviour>();
    decor->masterDataManager = scene.masterData;
    decor->interiorUpdationLevelManager = scene.interior;
    decor->interiorUpdationCamera = camera;
    float x = 0;
    // The places must exist before the parent fields below are set, because looking up a missing
    // name in the map would yield a null pointer. Their x runs 3, 6, 9 and so on, which gives each
    // its own focus point, so the aim at one place cannot pass for the aim at another.
    for (const auto& column : DecorUpdationMasterDataSchema::Columns) {
      const std::string name(column.Name);
      engine::GameObject& place = scene.scene.CreateGameObject(name + " Place", &decorObject.GetTransform());
      place.GetTransform().SetPosition({x += 3, 0, 0});
      places[name] = &place;
    }
    decor->dustBoxParentTransform = places["DustBox"];
    decor->boardsParentTransform = places["Boards"];
    decor->pennantsAndPicturesParentTransform = places["PennantsAndPictures"];
    decor->clockParentTransform = places["Clock"];
    decor->lightsParentTransform = places["Lights"];
    decor->flagsAndFansParentTransform = places["FlagsAndFans"];
    decor->plantsParentTransform = places["Plants"];
    decor->arcadeGames1ParentTransform = places["ArcadeGames1"];
    decor->arcadeGames2ParentTransform = places["ArcadeGames2"];
    decor->arcadeGames3ParentTransform = places["ArcadeGames3"];
    decor->arcadeGames4ParentTransform = places["ArcadeGames4"];
    decor->arcadeGames5ParentTransform = places["ArcadeGames5"];
    decor->billiardsParentTransform = places["Billiards"];
    decor->animalsParentTransform = places["Animals"];
    decor->standsParentTransform = places["Stands"];
    decor->benchesParentTransform = places["Benches"];
    decor->tablesAndChairs1ParentTransform = places["TablesAndChairs1"];
    decor->tablesAndChairs2ParentTransform = places["TablesAndChairs2"];
    decor->tablesAndChairs3ParentTransform = places["TablesAndChairs3"];
    // Each category gets templates for "A" and "B" only, so the name Unicorn in the Animals column
    // matches none of them.
    for (auto* prefabs : {&decor->dustBoxPrefabs, &decor->boardsPrefabs, &decor->pennantsAndPicturesPrefabs,
                          &decor->clockPrefabs, &decor->lightsPrefabs, &decor->flagsAndFansPrefabs,
                          &decor->plantsPrefabs, &decor->arcadeGames1Prefabs, &decor->arcadeGames2Prefabs,
                          &decor->arcadeGames3Prefabs, &decor->arcadeGames4Prefabs,
                          &decor->arcadeGames5Prefabs, &decor->billiardsPrefabs, &decor->animalsPrefabs,
                          &decor->standsPrefabs, &decor->benchesPrefabs, &decor->tablesAndChairs1Prefabs,
                          &decor->tablesAndChairs2Prefabs, &decor->tablesAndChairs3Prefabs}) {
      const std::size_t index = prefabs - &decor->dustBoxPrefabs;
      const std::string name(DecorUpdationMasterDataSchema::Columns[index].Name);
      *prefabs = {Decoration(name + "A"), Decoration(name + "B")};
    }
  }

  // The objects standing at a category's place.
  std::vector<engine::GameObject*> Shown(const std::string& category) {
    return Brindle::Extensions::GetChildren(*places.at(category));
  }
  // With an empty place, at(0) throws after the failed check and ends the test. With several
  // children the failure is recorded and the first is returned.
  engine::GameObject& Only(const std::string& category) {
    const auto shown = Shown(category);
    EXPECT_EQ(shown.size(), 1u) << category;
    return *shown.at(0);
  }
  // The camera's viewing direction compared with the direction towards a point.
  float AimError(const Vector3& point) const {
    const Vector3 towards = glm::normalize(point - Eye);
    return glm::length(camera->targetCamera->GetTransform().Forward() - towards);
  }
  // The focus point of a decoration: its parts' positions weighted by inverse squared distance to the eye.
  static Vector3 FocusOf(const engine::GameObject& place) {
    Vector3 sum{0, 0, 0};
    float weights = 0;
    for (const Vector3& part : {NearPart, FarPart}) {
      const Vector3 world = place.GetTransform().GetPosition() + part;
      const float weight = 1 / glm::dot(world - Eye, world - Eye);
      sum += world * weight;
      weights += weight;
    }
    return sum / weights;
  }

  testsupport::TempDir save;
  std::map<std::string, engine::GameObject*> places;
  ControllableCameraBehaviour* camera = nullptr;
  DecorUpdationBehaviour* decor = nullptr;
  // Declared last, so the directory, the map and the two pointers are initialised before launch is
  // built. If camera and decor came after it, their null initialisers could wipe what Author had
  // stored.
  InteriorScene launch;
};

TEST_F(DecorUpdationBehaviourTest, LaunchShowsEveryNamedDecorationAtOnceWithoutAnimation) {
  testsupport::LogCapture log;
  launch.Frame();
  const engine::Quaternion startView = camera->targetCamera->GetTransform().GetRotation();
  for (const auto& column : DecorUpdationMasterDataSchema::Columns) {
    const std::string name(column.Name);
    if (name == "Boards" || name == "Animals") {
      EXPECT_TRUE(Shown(name).empty()) << name << ": an empty or unknown name shows nothing";
      continue;
    }
    engine::GameObject& shown = Only(name);
    EXPECT_EQ(shown.GetName(), name + "A");
    EXPECT_TRUE(shown.IsActiveInHierarchy()) << name;
  }
  launch.RunUntil(1.5f);
  EXPECT_EQ(Only("Clock").FindChild("Near")->GetTransform().GetLocalScale(), Vector3(1, 1, 1))
      << "no scale pop";
  EXPECT_EQ(camera->targetCamera->GetTransform().GetRotation(), startView) << "no camera visit";
  // Neither the empty board name nor the unknown animal is logged as an error.
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(DecorUpdationBehaviourTest, ALevelRebuildsOnlyTheChangedCategoriesAndRevealsThemInTurn) {
  // The camera ignores visits in its first second, so the level may change only after that.
  launch.RunUntil(1.5f);
  // A Ref turns false when its object is destroyed, where a raw pointer would dangle. Boards and
  // Animals show nothing and get no entry.
  std::map<std::string, engine::Ref<engine::GameObject>> before;
  for (const auto& [name, place] : places) {
    if (!Shown(name).empty()) before[name] = &Only(name);
  }
  const float startFov = camera->FoV();
  launch.interior->DecorLevel()->SetValue(1);
  launch.Frame();
  // The times below count from here. The clock's visit lasts until 1.1 s; the plants' visit then
  // aims by 1.2 s, holds until 3.2 s and has returned by 4.2 s.
  const float changed = launch.Now();
  for (const auto& [name, object] : before) {
    if (name == "Clock" || name == "Plants") {
      EXPECT_FALSE(object) << name << " is rebuilt";
    } else {
      // Comparing addresses as well as names catches a category that was rebuilt with the same
      // decoration.
      EXPECT_TRUE(object && &Only(name) == object.Get()) << name << " keeps its object";
    }
  }
  engine::GameObject& clock = Only("Clock");
  engine::GameObject& plants = Only("Plants");
  EXPECT_EQ(clock.GetName(), "ClockB");
  EXPECT_EQ(plants.GetName(), "PlantsB");
  // The new objects already stand in their places but stay inactive until the camera is on them.
  EXPECT_FALSE(clock.IsActiveSelf());
  EXPECT_FALSE(plants.IsActiveSelf());

  launch.RunUntil(changed + 0.15f);
  EXPECT_FALSE(clock.IsActiveSelf()) << "the clock appears 0.2 s into its visit";
  EXPECT_LT(AimError(FocusOf(*places["Clock"])), 0.01f) << "the first visit looks at the clock's focus point";
  EXPECT_FLOAT_EQ(camera->FoV(), 115);
  launch.RunUntil(changed + 0.25f);
  EXPECT_TRUE(clock.IsActiveSelf());
  launch.RunUntil(changed + 0.55f);
  // The parts grow past their normal size for a moment; the last check of this test finds the
  // scale back at 1.
  EXPECT_GT(clock.FindChild("Near")->GetTransform().GetLocalScale().x, 1.2f) << "the clock's parts pop";
  launch.RunUntil(changed + 1.05f);
  EXPECT_LT(AimError(FocusOf(*places["Clock"])), 0.01f) << "the clock's visit holds 1 s";
  EXPECT_FALSE(plants.IsActiveSelf());

  launch.RunUntil(changed + 1.25f);
  EXPECT_LT(AimError(FocusOf(*places["Plants"])), 0.01f) << "the plants' visit starts 1.1 s after the first";
  // The plants appear 0.2 s into their own visit, at 1.1 + 0.2 = 1.3 s, which falls between this
  // check and the next.
  EXPECT_FALSE(plants.IsActiveSelf());
  launch.RunUntil(changed + 1.35f);
  EXPECT_TRUE(plants.IsActiveSelf());
  launch.RunUntil(changed + 3.15f);
  EXPECT_LT(AimError(FocusOf(*places["Plants"])), 0.01f) << "later visits hold 2 s";
  launch.RunUntil(changed + 4.3f);
  EXPECT_FLOAT_EQ(camera->FoV(), startFov) << "then the camera returns in 1 s";
  EXPECT_EQ(clock.FindChild("Near")->GetTransform().GetLocalScale(), Vector3(1, 1, 1));
}

TEST_F(DecorUpdationBehaviourTest, AnEmptyNameClearsItsPlace) {
  launch.RunUntil(1.5f);
  // Level 2 differs from level 0 in two categories: the clock's name becomes empty and the plants
  // change to "B".
  launch.interior->DecorLevel()->SetValue(2);
  launch.Frame();
  launch.Frame();
  EXPECT_TRUE(Shown("Clock").empty());
  EXPECT_EQ(Only("Plants").GetName(), "PlantsB");
}

TEST_F(DecorUpdationBehaviourTest, ChangesWithinOneFrameLeaveOneDecorationPerPlace) {
  launch.RunUntil(1.5f);
  // Both changes arrive before a frame runs, and the last one wins. Only also checks the count, so
  // a ClockB left standing beside ClockA would fail the test.
  launch.interior->DecorLevel()->SetValue(1);
  launch.interior->DecorLevel()->SetValue(0);
  launch.Frame();
  launch.Frame();
  EXPECT_EQ(Only("Clock").GetName(), "ClockA");
  EXPECT_EQ(Only("Plants").GetName(), "PlantsA");
}

TEST_F(DecorUpdationBehaviourTest, TheWallRuleMovesThePennantsWithoutRebuildingThem) {
  launch.Frame();
  // The reference stays usable through both wall changes because they move the place and leave its
  // child alone, which the address checks below confirm.
  engine::GameObject& pennants = Only("PennantsAndPictures");
  launch.interior->GoodsLevel()->SetValue(1);
  launch.Frame();
  EXPECT_EQ(places["PennantsAndPictures"]->GetTransform().GetPosition(), Vector3(0, 0, -56.11f));
  EXPECT_EQ(&Only("PennantsAndPictures"), &pennants);
  // Back to Wall2, the place goes to the origin and not to the x that Author gave it.
  launch.interior->GoodsLevel()->SetValue(0);
  launch.Frame();
  EXPECT_EQ(places["PennantsAndPictures"]->GetTransform().GetPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(&Only("PennantsAndPictures"), &pennants);
}

TEST_F(DecorUpdationBehaviourTest, ADecorationWithoutPartsIsReportedAndStillShownOnce) {
  testsupport::LogCapture log;
  // Replaced before the first frame, in which the launch reads the templates. The new one has the
  // name that level 0 asks for but builds nothing under its root, so there are no positions to
  // form a focus point from.
  decor->plantsPrefabs = {{"PlantsA", {}}};
  launch.Frame();
  launch.Frame();
  EXPECT_EQ(Only("Plants").GetName(), "PlantsA");
  const auto errors = log.Texts(engine::LogLevel::Error);
  // Two frames have run, yet the missing parts are reported once.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"PlantsA\" has no parts"), std::string::npos) << errors[0];
}

TEST_F(DecorUpdationBehaviourTest, TwoTemplatesOfOneCategoryWithOneNameAreReported) {
  testsupport::LogCapture log;
  // The list now holds ClockA, ClockB and ClockA, so the name that level 0 asks for no longer
  // picks out a single template. As above, the change has to come before the first frame.
  decor->clockPrefabs.push_back(Decoration("ClockA"));
  launch.Frame();
  const auto errors = log.Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("named \"ClockA\""), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace interior
