/*
 * Builds the matching game under one root object: camera, lamp, table, tray, the two slots,
 * fountains and hint. The manager component is added first and receives pointers to the parts as
 * they are made, along with the templates of the goods to drop. Parts are laid out relative to the
 * root, so the whole game can stand anywhere in the scene. Drawn parts and colliders are mostly
 * separate objects of matching size, so a change to one usually needs a change to the other.
 */
#include "game/Scene/MatchingBuilder.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObjects.h"
#include "game/Automation/MatchingStrategy.h"
#include "game/Scene/GoodsTemplates.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/ModelParts.h"
#include "game/Scene/ScreensWidgets.h"
#include "game/Scene/SetParts.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using MiniGames::Matching::MatchingItemBehaviour;
using MiniGames::Matching::MatchingMiniGameManager;
using MiniGames::Matching::MatchingSlotBehaviour;
namespace meshes = engine::render::meshes;
namespace textures = engine::render::textures;

// Looking down on the tray from over the slots, so both fit a portrait screen.
constexpr Vector3 CameraPosition{0, 24, -15};
// Relative to the root; Build adds the root's position before aiming the camera.
constexpr Vector3 CameraTarget{0, 0, -0.5f};
constexpr float CameraFieldOfView = 55;
constexpr Color RoomAir{0.86f, 0.9f, 0.95f, 1};
constexpr Vector3 LampDirection{-0.3f, -0.85f, 0.4f};
constexpr float LampIntensity = 0.85f;

// The goods are shelf-sized; on this table they are shown large enough to pick with a finger.
constexpr float GoodsScale = 8;
constexpr float GoodsMass = 1;
// Inside a slot a good stands a little above the pad, its label towards the camera.
constexpr Vector3 SlotPose{0, 0.4f, 0};
constexpr Vector3 SlotTurn{0, 180, 0};

// The drop area: goods fall from up to DropSpread around it, and are dragged at its height.
constexpr Vector3 SpawnAt{0, 5, 3.5f};
constexpr float SpawnInterval = 0.12f;

constexpr Vector3 TableSize{40, 1, 40};
constexpr Color TableTop{0.8f, 0.66f, 0.48f, 1};
constexpr Color TableGrain{0.74f, 0.6f, 0.42f, 1};
// The tray holds the pile: its low rim shows, its glass walls are tall enough to keep thrown goods in.
constexpr float TrayHalfWidth = 6.5f;
constexpr float TrayFrontZ = -1.5f;
constexpr float TrayBackZ = 9;
constexpr float RimHeight = 1.2f;
// Used by the front rim's collider and the slope behind it. The drawn rims and the glass walls
// write out the same 0.4, so they have to change together.
constexpr float RimThickness = 0.4f;
constexpr float RimSlopeThickness = 0.2f;
constexpr float GlassHeight = 16;
constexpr Color TrayBlue{0.25f, 0.55f, 0.9f, 1};
constexpr Color TrayFloor{0.6f, 0.68f, 0.78f, 1};

// With pads 3.8 wide, the pads' inner edges lie at 2.7 - 1.9 = 0.8 on either side, which leaves a
// gap of 1.6 for the separator. The triggers are slightly narrower than the pads and do not
// overlap, so a good's centre is never over both.
constexpr float SlotX = 2.7f;
constexpr float SlotZ = -5;
constexpr float SlotHeight = 1;
constexpr Vector3 PadSize{3.8f, 0.25f, 3.8f};
// The trigger reaches up past the drag height, so a good carried over a pad enters it.
constexpr Vector3 TriggerSize{3.6f, 12, 3.6f};
constexpr Color PadGreen{0.35f, 0.8f, 0.45f, 1};
constexpr Color PadRim{0.2f, 0.55f, 0.3f, 1};
constexpr Vector3 SeparatorSize{0.8f, 2.4f, 3.8f};
// At rest the separator is 0.8 * 0.05 = 0.04 wide, a thin line between the pads.
constexpr float SeparatorRestScaleX = 0.05f;
constexpr Color SeparatorRed{0.95f, 0.35f, 0.3f, 1};

constexpr engine::render::ParticleSettings Fountain{
    .lifetime = 0.7f,
    .speed = 9,
    .spreadDegrees = 20,
    .size = 0.3f,
    .gravity = 18,
    .emissionRate = 90,
    .maxParticles = 200,
    .color = {1, 0.85f, 0.2f, 1},
};

constexpr float HintFontSize = 50;

// A collider without a renderer: it holds the goods back but is not drawn, which is what makes the
// glass invisible.
void Wall(engine::Scene& scene, GameObject& root, const std::string& name, const Vector3& center,
          const Vector3& size) {
  GameObject& wall = SetParts::Child(scene, root, name, center);
  wall.AddComponent<engine::physics::BoxCollider>().SetSize(size);
}

void BuildTable(engine::Scene& scene, GameObject& root) {
  // Sunk by half its thickness, so the table top lies at y = 0, the level from which the other
  // heights are measured.
  GameObject& table = SetParts::Child(scene, root, "Table", {0, -TableSize.y / 2, 0});
  table.AddComponent<engine::physics::BoxCollider>().SetSize(TableSize);
  auto wood = ModelParts::Paint("Sorting Table", {1, 1, 1, 1});
  wood->SetTexture(textures::Stripes(64, 6, TableTop, TableGrain));
  wood->SetTextureScale({6, 6});
  ModelParts::Part(table, "Top", ModelParts::Share(meshes::Box(TableSize)), wood, {0, 0, 0});
}

// A good lying just behind the front rim would be out of the camera's sight and out of reach of every
// press. A slope fills that band: it lies in the plane through the camera and the rim's inner top edge,
// so anything resting on it is in sight, goods slide off it, and the camera sees it edge-on: never drawn.
void BuildRimSlope(engine::Scene& scene, GameObject& root, float width) {
  // Both points are relative to the root, so the slope fits wherever the game stands. With the
  // present values the edge is at y = 1.2, z = -1.3 and the sight line runs down and away from the
  // camera along about (0, -0.857, 0.515).
  const Vector3 edge{0, RimHeight, TrayFrontZ + RimThickness / 2};
  const Vector3 sight = glm::normalize(edge - Vector3(0, CameraPosition.y, CameraPosition.z));
  // The distance along the sight line from the rim's edge down to the table: 1.2 / 0.857 is about
  // 1.4, reaching the table near z = -0.58. The camera has to be above the rim, or sight.y would
  // not be negative and the length would be meaningless.
  const float length = RimHeight / -sight.y;
  // The sight direction turned by a quarter in the y-z plane: the normal of the slope's upper
  // face.
  const Vector3 up{0, sight.z, -sight.y};
  // The box is centred half its length down the line and half its thickness below it, so its upper
  // face, not its middle, lies in the sight plane.
  GameObject& slope =
      SetParts::Child(scene, root, "Rim Slope", edge + sight * (length / 2) - up * (RimSlopeThickness / 2));
  // Turning about x by this angle, about 59 degrees, brings the box's z axis onto the sight line
  // and its y axis onto the normal.
  slope.GetTransform().SetLocalRotation(glm::angleAxis(std::atan2(-sight.y, sight.z), Vector3(1, 0, 0)));
  slope.AddComponent<engine::physics::BoxCollider>().SetSize({width, RimSlopeThickness, length});
}

void BuildTray(engine::Scene& scene, GameObject& root) {
  const float width = 2 * TrayHalfWidth;
  const float depth = TrayBackZ - TrayFrontZ;
  const float middleZ = (TrayBackZ + TrayFrontZ) / 2;
  ModelParts::Part(root, "Tray Floor", ModelParts::Share(meshes::Box({width, 0.05f, depth})),
                   ModelParts::Paint("Tray Floor", TrayFloor), {0, 0.03f, middleZ});
  auto rim = ModelParts::Paint("Tray Rim", TrayBlue);
  const auto side = ModelParts::Share(meshes::Box({0.4f, RimHeight, depth}));
  // Longer by one rim thickness, so the end pieces reach the outer faces of the side rims, 6.7
  // from the middle, and close the corners.
  const auto end = ModelParts::Share(meshes::Box({width + 0.4f, RimHeight, 0.4f}));
  ModelParts::Part(root, "Tray Left", side, rim, {-TrayHalfWidth, RimHeight / 2, middleZ});
  ModelParts::Part(root, "Tray Right", side, rim, {TrayHalfWidth, RimHeight / 2, middleZ});
  ModelParts::Part(root, "Tray Back", end, rim, {0, RimHeight / 2, TrayBackZ});
  ModelParts::Part(root, "Tray Front", end, rim, {0, RimHeight / 2, TrayFrontZ});
  Wall(scene, root, "Glass Left", {-TrayHalfWidth, GlassHeight / 2, middleZ}, {0.4f, GlassHeight, depth});
  Wall(scene, root, "Glass Right", {TrayHalfWidth, GlassHeight / 2, middleZ}, {0.4f, GlassHeight, depth});
  Wall(scene, root, "Glass Back", {0, GlassHeight / 2, TrayBackZ}, {width, GlassHeight, 0.4f});
  // Low in front: goods are lifted over it into the slots.
  Wall(scene, root, "Rim Front", {0, RimHeight / 2, TrayFrontZ}, {width, RimHeight, RimThickness});
  BuildRimSlope(scene, root, width);
}

MatchingSlotBehaviour& BuildSlot(engine::Scene& scene, GameObject& root, const std::string& name, float x) {
  GameObject& slot = SetParts::Child(scene, root, name, {x, SlotHeight, SlotZ});
  auto& trigger = slot.AddComponent<engine::physics::BoxCollider>();
  trigger.SetSize(TriggerSize);
  // The slot's origin is SlotHeight above the table, so the centre is lowered by that much: 6 - 1
  // = 5 above the slot. The trigger then spans y = 0 to 12 and starts at the table.
  trigger.SetCenter({0, TriggerSize.y / 2 - SlotHeight, 0});
  trigger.SetTrigger(true);
  auto pad = ModelParts::Paint("Slot Pad", PadGreen);
  pad->SetTexture(textures::Tiles(64, 1, PadGreen, PadRim));
  // The pad hangs on the root and not on the slot, so its height is measured from the table, where
  // it rests.
  ModelParts::Part(root, name + " Pad", ModelParts::Share(meshes::Box(PadSize)), pad,
                   {x, PadSize.y / 2, SlotZ});
  return slot.AddComponent<MatchingSlotBehaviour>();
}

std::vector<engine::Template> ItemPrefabs() {
  std::vector<engine::Template> prefabs;
  for (engine::Template goods : GoodsTemplates::Build()) {
    // Wraps the plain goods template, captured by value since the loop variable is gone when the
    // template is built. The goods are built first, because the body looked up below comes from
    // that step.
    prefabs.push_back({goods.name, [goods](GameObject& root) {
                         goods.build(root);
                         root.GetTransform().SetLocalScale({GoodsScale, GoodsScale, GoodsScale});
                         if (auto* body = root.GetComponent<engine::physics::Rigidbody>()) {
                           body->SetMass(GoodsMass);
                           // Continuous detection keeps fast goods from passing through the thin
                           // walls between two physics steps.
                           body->SetCollisionDetectionMode(
                               engine::physics::CollisionDetectionMode::Continuous);
                         }
                         auto& good = root.AddComponent<MatchingItemBehaviour>();
                         good.positionCorrection = SlotPose;
                         good.rotationCorrection = SlotTurn;
                       }});
  }
  return prefabs;
}

void BuildScreen(engine::Scene& scene, GameObject& root, MatchingMiniGameManager& manager) {
  ScreensWidgets widgets(scene);
  GameObject& screen = engine::ui::CreateUiObject(scene, "MatchingView", &root.GetTransform());
  screen.AddComponent<engine::ui::Canvas>();
  manager.hint = &widgets
                      .Label(screen, "Hint", {{0.5f, 0}, {0, 330}, {1000, 80}},
                             "DRAG TWO OF A KIND ONTO THE PADS!", HintFontSize)
                      .GetGameObject();
}

}  // namespace

MatchingMiniGameManager& MatchingBuilder::Build(engine::Scene& scene, const Vector3& position) {
  GameObject& root = scene.CreateGameObject(ObjectName);
  // Set before anything else is placed, because the lamp below reads its position in the world.
  root.GetTransform().SetPosition(position);
  auto& manager = root.AddComponent<MatchingMiniGameManager>();

  SetParts::Camera(scene, root, "Matching Camera", CameraPosition, position + CameraTarget, CameraFieldOfView,
                   RoomAir);
  GameObject& lamp = SetParts::Child(scene, root, "Table Lamp", {0, 0, 0});
  // Aims at a point offset from the lamp's own position, so the light's direction is the same
  // wherever the root stands.
  lamp.GetTransform().LookAt(lamp.GetTransform().GetPosition() + LampDirection);
  lamp.AddComponent<engine::render::Light>().SetIntensity(LampIntensity);

  BuildTable(scene, root);
  BuildTray(scene, root);
  manager.leftSlot = &BuildSlot(scene, root, LeftSlotName, -SlotX);
  manager.rightSlot = &BuildSlot(scene, root, RightSlotName, SlotX);
  GameObject& separator =
      ModelParts::Part(root, "Slot Separator", ModelParts::Share(meshes::Box(SeparatorSize)),
                       ModelParts::Paint("Slot Separator", SeparatorRed), {0, SeparatorSize.y / 2, SlotZ});
  // The mesh has the full width and only the scale narrows it, so a scale of 1 shows the separator
  // at its full 0.8.
  separator.GetTransform().SetLocalScale({SeparatorRestScaleX, 1, 1});
  manager.slotSeparator = &separator;
  for (const float x : {-SlotX, SlotX}) {
    // On the pad's top, at the edge towards the tray: -5 + 1.9 = -3.1. The left fountain is added
    // first, in the same order as the slots.
    GameObject& spout = SetParts::Child(scene, root, "Fountain", {x, PadSize.y, SlotZ + PadSize.z / 2});
    manager.fountains.emplace_back(&spout.AddComponent<engine::render::ParticleSystem>(Fountain));
  }
  manager.spawnPosition = &SetParts::Child(scene, root, SpawnName, SpawnAt);
  manager.spawnInterval = SpawnInterval;
  manager.itemPrefabs = ItemPrefabs();
  BuildScreen(scene, root, manager);
  return manager;
}

// Describes the game to code that does not know this builder. Neither function uses its extra
// argument: the game is built without the shared managers, and each call makes a fresh strategy
// whatever number it is given.
MiniGames::MiniGameModule MatchingBuilder::Module() {
  MiniGames::MiniGameModule module;
  module.name = "Matching";
  module.kinds = {Enums::MiniGameStateType::Matching};
  module.build = [](engine::Scene& scene, const GameManagers&) -> MiniGames::MiniGameManagerBase& {
    return Build(scene);
  };
  module.makeStrategy = [](std::uint64_t) { return std::make_shared<Automation::MatchingStrategy>(); };
  return module;
}

}  // namespace Brindle::Scene
