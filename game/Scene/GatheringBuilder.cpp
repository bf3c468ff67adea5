/*
 * Assembles the gathering stage from colliders, meshes, behaviours and a HUD, and wires them to
 * one GatheringMiniGameManager. Build creates the root and its manager first, because the goal and
 * the HUD take a pointer to that manager, while the collector, picture, cube template and guide
 * are handed back to it. The parts are laid out around the origin, with the board's top surface at
 * y = 0. Module wraps this as a mini-game module whose build function runs Build and then passes
 * the finished stage to PlaceAt with Place.
 */
#include "game/Scene/GatheringBuilder.h"

#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObjects.h"
#include "game/Automation/GatheringStrategy.h"
#include "game/MiniGames/Gathering/GatheringCollectorBehaviour.h"
#include "game/MiniGames/Gathering/GatheringCubeBehaviour.h"
#include "game/MiniGames/Gathering/GatheringGoalBehaviour.h"
#include "game/MiniGames/Gathering/GatheringGravityEffectCubeBehaviour.h"
#include "game/MiniGames/Gathering/GatheringHudView.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/ModelParts.h"
#include "game/Scene/ScreensWidgets.h"
#include "game/Scene/SetParts.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using MiniGames::Gathering::GatheringMiniGameManager;
namespace meshes = engine::render::meshes;

// The board runs along +z away from the camera; the goal hole is at its near end.
constexpr Vector3 BoardSize{8, 0.4f, 11};
// The walls' tops and the lid's underside (LidHeight) both lie at 0.7, so the box they form has no
// gap. Change one and the other has to follow.
constexpr float WallHeight = 0.7f;
constexpr float WallThickness = 0.4f;
constexpr float LidHeight = 0.7f;
constexpr Vector3 Chamfer{1.4f, WallHeight, 1.4f};
constexpr Vector3 PictureCenter{0, 0, 1.4f};
// With a trigger depth of 2.6 this centre makes the trigger span z from -5.5 to -2.9, and -5.5 is
// exactly the near wall's inner face. Moving the goal along z means resizing GoalTriggerSize as
// well.
constexpr Vector3 GoalPosition{0, 0.02f, -4.2f};
constexpr float GoalRadius = 1.2f;
// The trigger reaches back to the wall, so a cube pushed past the hole against the wall still drops in.
constexpr Vector3 GoalTriggerSize{2.2f, 0.8f, 2.6f};
// A centre height of 0.3 and a body height of 0.55 put the pusher's underside at 0.025, just off
// the floor, and its top at 0.575. The 0.125 left below the lid is far less than a cube's edge of
// 0.36.
constexpr Vector3 CollectorStart{2.4f, 0.3f, -3.0f};
constexpr Vector3 CollectorSize{1.4f, 0.55f, 0.7f};
// Reaches 0.1 past the solid body on each side in x and z, so it overlaps a cube that is merely
// touching the pusher. A trigger of the body's own size would at best meet it face to face.
constexpr Vector3 CollectorTriggerSize{1.6f, 0.5f, 0.9f};
constexpr float CollectorMass = 1;
constexpr float CollectorDrag = 25;

// The camera sits 12.5 up and 9.7 back from its target, so it looks down at about 52 degrees.
constexpr Vector3 CameraPosition{0, 12.5f, -9.5f};
constexpr Vector3 CameraTarget{0, 0, 0.2f};
constexpr float CameraFieldOfView = 55;
constexpr Color StockroomAir{0.82f, 0.86f, 0.9f, 1};

// A drag across the screen sweeps about the board's width; the spring pulls briskly and the drag
// keeps the pusher from overshooting; walls take a tenth of a pull that presses into them.
constexpr Vector2 Sensitivity{0.4f, 0.4f};
constexpr float ForceMultiplier = 400;
constexpr float ForceSuppressionMultiplier = 0.1f;
constexpr float CubeRotationLerpTMultiplier = 0.3f;

constexpr engine::physics::PhysicsMaterial CubeSurface{.Friction = GatheringBuilder::CubeFriction};
constexpr float GravityDuration = 0.8f;
constexpr float GravityMultiplier = 2.5f;

// An effect cube's edge is a third of a gathered cube's 0.36, and the radius of 1.1 keeps within
// the goal ring's 1.2.
constexpr float EffectCubeEdge = 0.12f;
constexpr float EffectCubeRadius = 1.1f;
constexpr float EffectSpawnInterval = 0.35f;
constexpr float PraiseDelay = 0.5f;

constexpr Color TableTop{0.62f, 0.47f, 0.32f, 1};
constexpr Color TableDark{0.46f, 0.33f, 0.21f, 1};
constexpr Color WallPaint{0.95f, 0.55f, 0.2f, 1};
constexpr Color HoleDark{0.1f, 0.1f, 0.14f, 1};
constexpr Color GoalGold{1.0f, 0.82f, 0.2f, 1};
constexpr Color PusherBlue{0.2f, 0.5f, 0.95f, 1};
constexpr Color PusherHandle{0.9f, 0.9f, 0.95f, 1};

// The picture's letters: red, black, green leaves, a brown stem and white highlights.
const MiniGames::Scanning::IndexColorPair Palette[] = {
    {'R', {0.9f, 0.15f, 0.15f, 1}}, {'K', {0.13f, 0.13f, 0.16f, 1}}, {'G', {0.25f, 0.75f, 0.25f, 1}},
    {'b', {0.5f, 0.3f, 0.15f, 1}},  {'W', {0.98f, 0.98f, 0.98f, 1}},
};

constexpr Color HudText{1, 1, 1, 1};
constexpr int HudSortOrder = 5;

// Adds only the collider, never a mesh. Callers pass the same size to both when the part should be
// seen, and the lid gets no mesh at all.
void Solid(GameObject& object, const Vector3& size) {
  object.AddComponent<engine::physics::BoxCollider>().SetSize(size);
}

void BuildBoard(engine::Scene& scene, GameObject& root, GameObject& board) {
  auto top = ModelParts::Paint("Stockroom Table", {1, 1, 1, 1});
  top->SetTexture(engine::render::textures::Wood(128, TableTop, TableDark));
  // The centre lies half the thickness below zero, so the 0.4 thick slab has its top face at y =
  // 0, the level the other heights are measured from.
  GameObject& floor = SetParts::Child(scene, root, "Board Floor", {0, -BoardSize.y / 2, 0});
  Solid(floor, BoardSize);
  ModelParts::Part(floor, "Top", ModelParts::Share(meshes::Box(BoardSize)), top, {0, 0, 0});

  const auto wallPaint = ModelParts::Paint("Board Wall", WallPaint);
  // Half the wall's thickness is added so that the inner faces, not the centres, meet the board's
  // edge: the centres are at 4.2 and 5.7, the inner faces at 4 and 5.5.
  const float halfX = BoardSize.x / 2 + WallThickness / 2;
  const float halfZ = BoardSize.z / 2 + WallThickness / 2;
  const float y = WallHeight / 2;
  struct Wall {
    const char* name;
    Vector3 center;
    Vector3 size;
  };
  // The straight walls are only as long as the board, which leaves a 0.4 square open at each outer
  // corner. The chamfer blocks close it: turned by 45 degrees, a 1.4 square reaches about 0.99
  // from the corner along each wall.
  const Wall walls[] = {
      {"F", {0, y, halfZ}, {BoardSize.x, WallHeight, WallThickness}},
      {"B", {0, y, -halfZ}, {BoardSize.x, WallHeight, WallThickness}},
      {"L", {-halfX, y, 0}, {WallThickness, WallHeight, BoardSize.z}},
      {"R", {halfX, y, 0}, {WallThickness, WallHeight, BoardSize.z}},
      {"FL", {-BoardSize.x / 2, y, BoardSize.z / 2}, Chamfer},
      {"FR", {BoardSize.x / 2, y, BoardSize.z / 2}, Chamfer},
      {"BL", {-BoardSize.x / 2, y, -BoardSize.z / 2}, Chamfer},
      {"BR", {BoardSize.x / 2, y, -BoardSize.z / 2}, Chamfer},
  };
  // An unseen lid just over the pusher keeps cubes squeezed between it and a wall from popping out.
  GameObject& lid = SetParts::Child(scene, board, "Lid", {0, LidHeight + WallThickness / 2, 0});
  // Twice the wall thickness is added so the lid, 8.8 by 11.8, covers the walls out to their outer
  // faces.
  Solid(lid, {BoardSize.x + 2 * WallThickness, WallThickness, BoardSize.z + 2 * WallThickness});
  for (const Wall& wall : walls) {
    GameObject& object = SetParts::Child(scene, board, wall.name, wall.center);
    // The corners are cut off diagonally, so no cube can be wedged where the pusher cannot get behind it.
    if (wall.size == Chamfer) object.GetTransform().SetLocalEulerAngles({0, 45, 0});
    Solid(object, wall.size);
    ModelParts::Part(object, "Paint", ModelParts::Share(meshes::Box(wall.size)), wallPaint, {0, 0, 0});
  }
}

MiniGames::Gathering::GatheringGoalBehaviour& BuildGoal(engine::Scene& scene, GameObject& root,
                                                        GatheringMiniGameManager& manager) {
  // The hole is a thin dark disc, raised slightly so it does not share a plane with the floor. The
  // floor's collider runs on beneath it, so a cube is caught by the goal's trigger and not by a
  // real gap.
  ModelParts::Part(root, "Hole", ModelParts::Share(meshes::Cylinder(GoalRadius, 0.02f, 32)),
                   ModelParts::Paint("Hole", HoleDark), GoalPosition);
  GameObject& goalObject =
      SetParts::Child(scene, root, MiniGames::Gathering::GatheringCubeBehaviour::GoalName, GoalPosition);
  auto& trigger = goalObject.AddComponent<engine::physics::BoxCollider>();
  trigger.SetSize(GoalTriggerSize);
  // Without this the goal box would be a solid block standing in front of the cubes.
  trigger.SetTrigger(true);
  const auto gold = ModelParts::Paint("Goal", GoalGold);
  goalObject.AddComponent<engine::render::MeshRenderer>(
      ModelParts::Share(meshes::Torus(GoalRadius, 0.07f, 32, 8)), std::vector{gold});
  auto& goal = goalObject.AddComponent<MiniGames::Gathering::GatheringGoalBehaviour>();
  goal.manager = &manager;
  goal.gravityEffectCubeSpawnInterval = EffectSpawnInterval;
  goal.praiseDelay = PraiseDelay;
  // The mesh and the gold material are made once and captured by value, so the effect cubes share
  // them and the template stays usable after this function returns.
  const auto effectMesh = ModelParts::Share(meshes::Box(Vector3(EffectCubeEdge)));
  goal.gravityEffectCubePrefab = {
      "Gravity Effect Cube", [effectMesh, gold](GameObject& cube) {
        cube.AddComponent<engine::render::MeshRenderer>(effectMesh, std::vector{gold});
        cube.AddComponent<MiniGames::Gathering::GatheringGravityEffectCubeBehaviour>().radius =
            EffectCubeRadius;
      }};
  return goal;
}

// Builds the pusher: a solid blade on a rigid body, with a separate child for the larger trigger.
// Keeping the trigger on its own object leaves the solid box as the only collider on the body's
// object.
MiniGames::Gathering::GatheringCollectorBehaviour& BuildCollector(engine::Scene& scene, GameObject& root) {
  GameObject& object = SetParts::Child(scene, root, "Collector", CollectorStart);
  Solid(object, CollectorSize);
  auto& body = object.AddComponent<engine::physics::Rigidbody>();
  body.SetMass(CollectorMass);
  body.SetDrag(CollectorDrag);
  // It glides just above the board, so only the pull moves it; it turns only to face its motion.
  body.SetUseGravity(false);
  body.SetConstraints(engine::physics::RigidbodyConstraints::FreezePositionY |
                      engine::physics::RigidbodyConstraints::FreezeRotation);
  ModelParts::Part(object, "Blade", ModelParts::Share(meshes::RoundedBox(CollectorSize, 0.1f)),
                   ModelParts::Paint("Pusher", PusherBlue), {0, 0, 0});
  ModelParts::Part(object, "Handle", ModelParts::Share(meshes::Cylinder(0.07f, 1.2f)),
                   ModelParts::Paint("Pusher Handle", PusherHandle), {0, 0.55f, -0.5f}, {-35, 0, 0});
  GameObject& sensor = SetParts::Child(scene, object, "Collector Trigger", {0, 0, 0});
  auto& trigger = sensor.AddComponent<engine::physics::BoxCollider>();
  trigger.SetSize(CollectorTriggerSize);
  trigger.SetTrigger(true);
  return object.AddComponent<MiniGames::Gathering::GatheringCollectorBehaviour>();
}

// The mesh has an edge of 1 and is shared by all cubes; the real edge comes from the manager's
// cubeSize. The material is asked for inside the function, once per cube, rather than captured
// like the mesh.
engine::Template CubeTemplate() {
  const auto mesh = ModelParts::Share(meshes::RoundedBox(Vector3(1), 0.08f));
  return {"Gathering Cube", [mesh](GameObject& object) {
            object.AddComponent<engine::render::MeshRenderer>(
                mesh, std::vector{ModelParts::Paint("Cube", {1, 1, 1, 1})});
            object.AddComponent<engine::physics::BoxCollider>().SetMaterial(CubeSurface);
            auto& body = object.AddComponent<engine::physics::Rigidbody>();
            // A cube's mass of 0.05 is a twentieth of the pusher's 1, so the pusher loses little
            // speed on a single cube.
            body.SetMass(GatheringBuilder::CubeMass);
            body.SetDrag(GatheringBuilder::CubeDrag);
            auto& cube = object.AddComponent<MiniGames::Gathering::GatheringCubeBehaviour>();
            cube.gravityDuration = GravityDuration;
            cube.gravityMultiplier = GravityMultiplier;
          }};
}

// Puts the count and the drag hint on a canvas under the stage's root, so they belong to the stage
// object. The view reads from both managers, and the mini-game manager gets the guide back.
void BuildHud(engine::Scene& scene, GameObject& root, Managers::ApplicationManager& application,
              GatheringMiniGameManager& manager) {
  GameObject& screen = engine::ui::CreateUiObject(scene, "Gathering View", &root.GetTransform());
  screen.AddComponent<engine::ui::Canvas>().SetSortOrder(HudSortOrder);
  ScreensWidgets widgets(scene);
  auto& hud = screen.AddComponent<MiniGames::Gathering::GatheringHudView>();
  hud.applicationManager = &application;
  hud.manager = &manager;
  hud.countText =
      &widgets.Label(screen, "Gathered Count", {{0.5f, 1}, {0, -300}, {700, 110}}, "0 / 0", 84, HudText);
  // Under the count, clear of the hole at the near end of the board.
  GameObject& guide = widgets.Node(screen, "Gathering Guide", {{0.5f, 1}, {0, -520}, {900, 300}});
  widgets.Label(guide, "Guide Text", {{0.5f, 0.5f}, {0, 90}, {900, 90}},
                "Drag to push every cube into the hole!", 50, HudText);
  GameObject& finger = widgets.Node(guide, "Guide Finger", {{0.5f, 0.5f}, {-150, -50}, {110, 110}});
  widgets.Sprite(finger, "Fingertip", {{0.5f, 0.5f}, {0, 0}, {100, 100}}, Brindle::UI::SpriteKind::Circle,
                 {0.96f, 0.8f, 0.66f, 1});
  // The end point is taken from the finger's position after Node has placed it, so the tween has
  // to come after the layout. The finger sweeps 300 units to the right in 1.1 seconds and repeats
  // without end.
  engine::tween::LocalMove(finger.GetTransform(),
                           finger.GetTransform().GetLocalPosition() + Vector3(300, 0, 0), 1.1f)
      .SetEase(engine::tween::Ease::InCubic)
      .SetLoops(-1);
  // The parent of both the text and the finger is handed over, so the hint can be switched as one
  // object.
  manager.guideAnimation = &guide;
}

}  // namespace

GatheringMiniGameManager& GatheringBuilder::Build(engine::Scene& scene,
                                                  Managers::ApplicationManager& application) {
  GameObject& root = scene.CreateGameObject(ObjectName);
  auto& manager = root.AddComponent<GatheringMiniGameManager>();

  SetParts::Camera(scene, root, "Gathering Camera", CameraPosition, CameraTarget, CameraFieldOfView,
                   StockroomAir);

  // The walls, lid and picture hang under Board, but the floor, goal and collector are children of
  // the root. To move the whole stage, move the root; moving Board alone would tear the walls from
  // the floor.
  GameObject& board = SetParts::Child(scene, root, "Board", {0, 0, 0});
  BuildBoard(scene, root, board);
  GameObject& picture = SetParts::Child(scene, board, "Picture", PictureCenter);
  BuildGoal(scene, root, manager);

  manager.collector = &BuildCollector(scene, root);
  manager.sensitivity = Sensitivity;
  manager.forceMultiplier = ForceMultiplier;
  manager.forceSuppressionMultiplier = ForceSuppressionMultiplier;
  manager.stage = &picture;
  manager.cubePrefab = CubeTemplate();
  // Cubes of 0.36 on a grid of 0.42 start with a gap of 0.06 between neighbours, so their
  // colliders do not touch at first.
  manager.cubeSize = Vector3(CubeEdge);
  manager.cubeSpan = Vector3(CubeSpan);
  manager.cubeRotationLerpTMultiplier = CubeRotationLerpTMultiplier;
  manager.baseMaterial = ModelParts::Paint("Cube", {1, 1, 1, 1});
  manager.palette.assign(std::begin(Palette), std::end(Palette));
  BuildHud(scene, root, application, manager);
  return manager;
}

MiniGames::MiniGameModule GatheringBuilder::Module() {
  MiniGames::MiniGameModule module;
  module.name = "Gathering";
  module.kinds = {Enums::MiniGameStateType::Gathering};
  // The application manager is dereferenced here, so it must exist before the module builds. The
  // other managers are not used.
  module.build = [](engine::Scene& scene, const GameManagers& managers) -> MiniGames::MiniGameManagerBase& {
    return SetParts::PlaceAt(Build(scene, *managers.application), Place);
  };
  // The argument is ignored, and each call makes a new strategy, so no state carries over between
  // them.
  module.makeStrategy = [](std::uint64_t) { return std::make_shared<Automation::GatheringStrategy>(); };
  return module;
}

}  // namespace Brindle::Scene
