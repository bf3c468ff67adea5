/*
 * Assembles the stacking stage under a single root object and returns its manager with the fields
 * it plays with already filled in. Build creates the root and manager first, then the helpers add
 * the bay, the platform, the launcher and the screen, handing back references that Build or the
 * helper stores in the manager as pointers. The moving parts are nested: the launcher hangs from
 * the gantry, and the hold point and guide line hang from the launcher, so moving a parent carries
 * all below it. Module wraps Build with a matching strategy as a module table entry.
 */
#include "game/Scene/StackingBuilder.h"

#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObjects.h"
#include "game/Automation/StackingStrategy.h"
#include "game/MiniGames/Stacking/GuideLineBehaviour.h"
#include "game/Scene/ContinuePanelBuilder.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/ModelParts.h"
#include "game/Scene/ScreensPalette.h"
#include "game/Scene/ScreensWidgets.h"
#include "game/Scene/SetParts.h"
#include "game/Scene/StackItemTemplates.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using MiniGames::Stacking::StackingMiniGameManager;
namespace meshes = engine::render::meshes;
namespace textures = engine::render::textures;

// The view from in front of the platform, high enough to see the launcher's whole sweep.
constexpr Vector3 CameraPosition{0, 9.5f, -23};
constexpr Vector3 CameraTarget{0, 7.6f, 0};
constexpr float CameraFieldOfView = 60;
constexpr Color BayAir{0.78f, 0.84f, 0.9f, 1};
// The bay's own lamp, over the camera's shoulder, so the faces the player sees are lit.
constexpr Vector3 LampDirection{-0.35f, -0.75f, 0.55f};
constexpr float LampIntensity = 0.8f;

constexpr Vector3 FloorSize{60, 0.2f, 60};
constexpr Vector3 BackWallCenter{0, 13, 7};
constexpr Vector3 BackWallSize{60, 26, 0.3f};
constexpr Color Concrete{0.66f, 0.66f, 0.68f, 1};
constexpr Color ConcreteJoint{0.56f, 0.56f, 0.58f, 1};
constexpr Color WallPaint{0.9f, 0.88f, 0.82f, 1};
constexpr Color SafetyYellow{1.0f, 0.8f, 0.1f, 1};
constexpr Color SafetyBlack{0.15f, 0.15f, 0.17f, 1};

// The platform: its top at height 2, narrower than two items side by side.
constexpr Vector3 StageSize{4.4f, 2, 3};
// Half the platform's height, so its base stands on the floor at 0 and its top comes to 2.
constexpr Vector3 StageCenter{0, 1, 0};
// Candidate platform colours, one per game.
const Color StageColors[] = {
    {0.95f, 0.35f, 0.3f, 1}, {0.25f, 0.6f, 0.95f, 1}, {0.35f, 0.8f, 0.4f, 1},
    {0.7f, 0.45f, 0.9f, 1},  {1.0f, 0.6f, 0.15f, 1},
};

// The launcher runs on a rail high over the platform, room for five items below the held one; the
// manager raises the rail when a taller stack needs it. It crosses the sweep in about two seconds.
constexpr float LauncherHeight = 11;
constexpr float LauncherSpeed = 4.5f;
// Puts the hold point at 11 - 1.1 = 9.9, which is 7.9 above the platform. Five of the tallest
// items (1.2 each) take 6 of that, and the held item's lower half another 0.6, leaving 1.3 to
// spare.
constexpr float HoldDepth = 1.1f;
constexpr Vector3 RailSize{13.5f, 0.3f, 0.4f};
constexpr Color RailSteel{0.45f, 0.48f, 0.55f, 1};
constexpr Color TrolleyOrange{1.0f, 0.55f, 0.1f, 1};

// Arrows every 0.8 units below the hold point, drifting down at 1.6 units a second.
constexpr int ArrowCount = 10;
constexpr float ArrowInterval = 0.8f;
constexpr float ArrowSpeed = 1.6f;
// Distance from the hold point down to the guide line, more than the 0.6 half height of the
// tallest item, so the guide begins clear of whatever is held.
constexpr float GuideTop = 1.9f;

// Anything further than this from the platform has left the game.
const engine::render::Bounds PlayArea{{-16, -4, -10}, {16, 30, 10}};

// The platform and the floor hold what lands on them rather than letting it skid.
constexpr engine::physics::PhysicsMaterial Boards{.Friction = 0.7f, .Bounciness = 0};

constexpr float CountDownFontSize = 320;
// High above the middle: over the tallest stack, under the hearts.
constexpr engine::Vector2 CountDownOffset{0, 620};
constexpr float HintFontSize = 58;

// Makes a child with a box collider but nothing to draw. Callers add the visible mesh themselves,
// at the child's centre and with the same size, so what is seen matches what items land on.
GameObject& Solid(engine::Scene& scene, GameObject& parent, const std::string& name, const Vector3& center,
                  const Vector3& size) {
  GameObject& solid = SetParts::Child(scene, parent, name, center);
  auto& box = solid.AddComponent<engine::physics::BoxCollider>();
  box.SetSize(size);
  box.SetMaterial(Boards);
  return solid;
}

void BuildBay(engine::Scene& scene, GameObject& root) {
  // The name comes from StackItemBehaviour, so the two cannot drift apart. Lowering the slab by
  // half its thickness puts its upper face exactly at height 0, the level the other heights are
  // measured from.
  GameObject& floor = Solid(scene, root, MiniGames::Stacking::StackItemBehaviour::FloorName,
                            {0, -FloorSize.y / 2, 0}, FloorSize);
  // White paint leaves the colouring to the texture.
  auto concrete = ModelParts::Paint("Bay Floor", {1, 1, 1, 1});
  concrete->SetTexture(textures::Tiles(128, 4, Concrete, ConcreteJoint));
  concrete->SetTextureScale({12, 12});
  ModelParts::Part(floor, "Surface", ModelParts::Share(meshes::Box(FloorSize)), concrete, {0, 0, 0});
  // Scenery only: the wall and the kick plate are added as parts without going through Solid, so
  // no box collider is set up for them here.
  ModelParts::Part(root, "Back Wall", ModelParts::Share(meshes::Box(BackWallSize)),
                   ModelParts::Paint("Bay Wall", WallPaint), BackWallCenter);
  auto stripes = ModelParts::Paint("Safety Stripes", {1, 1, 1, 1});
  stripes->SetTexture(textures::Stripes(64, 8, SafetyYellow, SafetyBlack));
  stripes->SetTextureScale({8, 1});
  // The wall's front face is at 7 - 0.15 = 6.85 and the plate is centred at 7 - 0.3 = 6.7,
  // reaching back to 6.75. That 0.1 gap keeps the two surfaces from coinciding. Half its height
  // above 0, it rests on the floor.
  ModelParts::Part(root, "Kick Plate", ModelParts::Share(meshes::Box({60, 0.6f, 0.1f})), stripes,
                   {0, 0.3f, BackWallCenter.z - BackWallSize.z});
}

// Returns the renderer of the visible top, not the collider's object, because that is what the
// manager needs to change the platform's colour. The first candidate colour is just the starting
// one.
engine::render::MeshRenderer& BuildStage(engine::Scene& scene, GameObject& root) {
  GameObject& stage = Solid(scene, root, "Stage", StageCenter, StageSize);
  GameObject& look = ModelParts::Part(stage, "Top", ModelParts::Share(meshes::RoundedBox(StageSize, 0.12f)),
                                      ModelParts::Paint("Stage", StageColors[0]), {0, 0, 0});
  // Relies on Part putting a MeshRenderer on the object it returns; the pointer is dereferenced
  // without a test.
  return *look.GetComponent<engine::render::MeshRenderer>();
}

// The cone is made once and captured, so all arrows built from this template share one mesh, while
// the paint is requested anew for each arrow.
engine::Template ArrowTemplate() {
  auto arrow = ModelParts::Share(meshes::Cone(0.28f, 0.4f, 3));
  return {"Guide Arrow", [arrow](GameObject& root) {
            // Points down, flat to the camera.
            ModelParts::Part(root, "Arrow", arrow, ModelParts::Paint("Guide Arrow", {1, 1, 1, 1}), {0, 0, 0},
                             {0, 0, 180});
          }};
}

// The gantry is kept apart from the launcher so that height and sweep stay independent: raising it
// lifts the rail, trolley, hold point and guide together.
GameObject& BuildGantry(engine::Scene& scene, GameObject& root) {
  GameObject& gantry = SetParts::Child(scene, root, "Launcher Gantry", {0, LauncherHeight, 0});
  ModelParts::Part(gantry, "Launcher Rail", ModelParts::Share(meshes::Box(RailSize)),
                   ModelParts::Paint("Rail", RailSteel), {0, 0.55f, 0});
  return gantry;
}

GameObject& BuildLauncher(engine::Scene& scene, GameObject& gantry) {
  GameObject& launcher = SetParts::Child(scene, gantry, "Launcher", {0, 0, 0});
  // The hold point comes first: the manager takes the launcher's first child.
  SetParts::Child(scene, launcher, "Holding Item Parent", {0, -HoldDepth, 0});
  ModelParts::Part(launcher, "Trolley", ModelParts::Share(meshes::RoundedBox({1.4f, 0.6f, 1.0f}, 0.1f)),
                   ModelParts::Paint("Trolley", TrolleyOrange), {0, 0.15f, 0});
  // The claw's underside is 0.36 below the launcher's origin. A 1.2 tall item held at 1.1 has its
  // top at 0.5 below, so the two do not touch.
  ModelParts::Part(launcher, "Claw", ModelParts::Share(meshes::Box({1.8f, 0.12f, 0.6f})),
                   ModelParts::Paint("Claw", RailSteel), {0, -0.3f, 0});
  // A child of the launcher, so the arrows follow the sweep and mark where a drop would fall.
  auto& guide = SetParts::Child(scene, launcher, "Guide Line", {0, -HoldDepth - GuideTop, 0})
                    .AddComponent<MiniGames::Stacking::GuideLineBehaviour>();
  guide.arrowImage = ArrowTemplate();
  guide.arrowQty = ArrowCount;
  guide.arrowInterval = ArrowInterval;
  guide.arrowSpeed = ArrowSpeed;
  return launcher;
}

void BuildScreen(engine::Scene& scene, GameObject& root, Managers::AudioManager& audio,
                 StackingMiniGameManager& manager) {
  ScreensWidgets widgets(scene);
  GameObject& screen = engine::ui::CreateUiObject(scene, "StackingView", &root.GetTransform());
  screen.AddComponent<engine::ui::Canvas>();
  auto& countDown = widgets.Label(screen, "CountDown", {{0.5f, 0.5f}, CountDownOffset, {500, 400}}, "3",
                                  CountDownFontSize, ScreensPalette::Gold);
  // Hidden at first, so the placeholder "3" does not show; the manager gets the label through
  // countDownText. The hint below is left enabled.
  countDown.SetEnabled(false);
  manager.countDownText = &countDown;
  manager.hintText =
      &widgets.Label(screen, "Hint", {{0.5f, 0}, {0, 330}, {960, 90}}, "TAP TO DROP!", HintFontSize);
  ContinuePanelBuilder::Build(scene, screen, manager, &audio);
}

}  // namespace

// Everything hangs from the root, but values used as world points need position added by hand: the
// camera's target and the play area. A new world-space value must do the same, or it will be right
// only for a stage at the origin.
StackingMiniGameManager& StackingBuilder::Build(engine::Scene& scene, Managers::AudioManager& audio,
                                                const Vector3& position) {
  GameObject& root = scene.CreateGameObject(ObjectName);
  root.GetTransform().SetPosition(position);
  auto& manager = root.AddComponent<StackingMiniGameManager>();

  SetParts::Camera(scene, root, "Stacking Camera", CameraPosition, position + CameraTarget, CameraFieldOfView,
                   BayAir);
  GameObject& lamp = SetParts::Child(scene, root, "Bay Lamp", {0, 0, 0});
  // LookAt takes a point, so the direction is added to the lamp's own position; the light then
  // falls at the same angle wherever the stage stands.
  lamp.GetTransform().LookAt(lamp.GetTransform().GetPosition() + LampDirection);
  lamp.AddComponent<engine::render::Light>().SetIntensity(LampIntensity);

  BuildBay(scene, root);
  manager.stageRenderer = &BuildStage(scene, root);
  GameObject& gantry = BuildGantry(scene, root);
  manager.gantry = &gantry;
  manager.launcher = &BuildLauncher(scene, gantry);
  manager.launcherSpeed = LauncherSpeed;
  manager.stackItemPrefabs = StackItemTemplates::Build();
  manager.stageColors.assign(std::begin(StageColors), std::end(StageColors));
  // Shifts the bounds along with the stage: with position x at 40, the limits -16 and 16 become 24
  // and 56.
  manager.playArea = {position + PlayArea.min, position + PlayArea.max};
  BuildScreen(scene, root, audio, manager);
  return manager;
}

MiniGames::MiniGameModule StackingBuilder::Module() {
  MiniGames::MiniGameModule module;
  module.name = "Stacking";
  module.kinds = {Enums::MiniGameStateType::Stacking};
  // The audio manager must exist by the time this runs, since its pointer is dereferenced.
  // Position is left out, so Build's default place applies.
  module.build = [](engine::Scene& scene, const GameManagers& managers) -> MiniGames::MiniGameManagerBase& {
    return Build(scene, *managers.audio);
  };
  // The number passed in is ignored; each call returns a fresh strategy.
  module.makeStrategy = [](std::uint64_t) { return std::make_shared<Automation::StackingStrategy>(); };
  return module;
}

}  // namespace Brindle::Scene
