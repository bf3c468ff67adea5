/*
 * Builds the distributing game's set under one root object and fills in the manager component that
 * sits on it. Build creates the root and the manager first, then the camera, lamp, floor, belt,
 * pads, arms and screen, storing what the manager needs as each piece is made. The places in the
 * constants are offsets from the root; the camera target and the play area get the root's position
 * added. The palette index ties colours, symbols, pads and arms together, so their lists must keep
 * the same order. Module offers Build and the bot's strategy to the mini-game table.
 */
#include "game/Scene/DistributingBuilder.h"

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
#include "game/Automation/DistributingStrategy.h"
#include "game/Scene/ContinuePanelBuilder.h"
#include "game/Scene/ConveyorLineParts.h"
#include "game/Scene/DistributingGoodsTemplates.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/ModelParts.h"
#include "game/Scene/ScreensWidgets.h"
#include "game/Scene/SetParts.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using MiniGames::Distributing::DistributingArmBehaviour;
using MiniGames::Distributing::DistributingDestinationBehaviour;
using MiniGames::Distributing::DistributingMiniGameManager;
namespace meshes = engine::render::meshes;
namespace textures = engine::render::textures;

// Looking down the line from above its near end.
constexpr Vector3 CameraPosition{0, 21, -10};
constexpr Vector3 CameraTarget{0, 0, 3.5f};
constexpr float CameraFieldOfView = 60;
constexpr Color RoomAir{0.8f, 0.86f, 0.9f, 1};
constexpr Vector3 LampDirection{-0.3f, -0.85f, 0.4f};
constexpr float LampIntensity = 0.8f;

constexpr Vector3 FloorSize{40, 0.2f, 50};
constexpr Color Tiles{0.78f, 0.76f, 0.72f, 1};
constexpr Color TileJoint{0.68f, 0.66f, 0.62f, 1};

// The belt: top at height 1, running from the far end (z 13) to the near end (z -5).
constexpr float BeltTop = 1;
constexpr float BeltWidth = 2.4f;
constexpr float BeltLength = 18;
constexpr float BeltMiddleZ = 4;
constexpr float BeltSpeed = 3;
constexpr Vector3 SpawnPoint{0, BeltTop + 0.9f, 12};
// With the belt at speed 3, goods follow each other about 3 * 2.2 = 6.6 units apart. Changing
// either figure changes that gap.
constexpr float SpawnInterval = 2.2f;

// The palette: the reject pad's grey, then the two goods' colours. Red and blue look alike in grey;
// their symbols tell them apart.
const Color Palette[] = {{0.62f, 0.62f, 0.64f, 1}, {0.92f, 0.28f, 0.22f, 1}, {0.22f, 0.45f, 0.95f, 1}};

// The arms stand on the belt's edges, turning across it by 45 degrees towards their pads.
struct ArmPlace {
  Vector3 pivot;
  // The arm's length runs along its own +z, so 180 degrees points it down the line, towards the
  // near end.
  float defaultAngleY;
  float flippedAngleY;
  Vector3 destination;
};
// At 180 degrees an arm lies along x = -1.5 or 1.5, outside the belt's half width of 1.2. Turned
// by 45 degrees, its length of 3.3 reaches 3.3 * 0.707 = 2.33 sideways, so the tip of the first
// arm comes to about x = 0.83, past the middle of the belt. The order is the order of the
// destinations and of palette colours 1 and 2.
const ArmPlace Arms[] = {
    {{-1.5f, BeltTop, 8.5f}, 180, 135, {-5.5f, BeltTop, 8.5f}},
    {{1.5f, BeltTop, 2.5f}, 180, 225, {5.5f, BeltTop, 2.5f}},
};
constexpr float ArmLength = 3.3f;
constexpr Vector3 ArmSize{0.3f, 1.1f, ArmLength};
constexpr Color ArmFrame{0.35f, 0.37f, 0.42f, 1};

// Pads beside the line at belt height; the reject pad just past the line's end.
constexpr Vector3 PadSize{3.4f, BeltTop, 3.4f};
// The pad is 3.4 deep, so its near side to the belt is at z = -7 + 1.7 = -5.3, which leaves a gap
// of 0.3 after the belt's end at -5.
constexpr Vector3 RejectPad{0, BeltTop, -7};
constexpr Vector3 PadTriggerSize{3.4f, 2.4f, 3.4f};
constexpr float PadSymbolScale = 3.2f;
constexpr float ArmSymbolScale = 1.6f;

// Anything this far from the line has left the game.
const engine::render::Bounds PlayArea{{-12, -3, -14}, {12, 12, 18}};
// The 17 units from the spawn point to the belt's end take about 17 / 3 = 5.7 at belt speed, well
// inside this limit.
constexpr float ArrivalTimeout = 20;

constexpr float HintFontSize = 54;

// Takes the middle of the pad's top surface, not its centre, and returns the trigger area above
// the pad, not the pad itself. The callers need the area because it carries the destination
// behaviour.
GameObject& Pad(engine::Scene& scene, GameObject& root, const std::string& name, const Vector3& top,
                const Color& color, const engine::Template& symbol) {
  GameObject& pad = ConveyorLineParts::Solid(scene, root, name, top - Vector3{0, PadSize.y / 2, 0}, PadSize);
  ModelParts::Part(pad, "Top", ModelParts::Share(meshes::RoundedBox(PadSize, 0.1f)),
                   ModelParts::Paint(name, color), {0, 0, 0});
  // Half the pad plus half the trigger is 0.5 + 1.2 = 1.7 above the pad's centre, so the trigger
  // starts exactly at the top surface and reaches 2.4 above it.
  GameObject& area =
      SetParts::Child(scene, pad, name + " Area", {0, PadSize.y / 2 + PadTriggerSize.y / 2, 0});
  auto& trigger = area.AddComponent<engine::physics::BoxCollider>();
  trigger.SetSize(PadTriggerSize);
  trigger.SetTrigger(true);
  area.AddComponent<DistributingDestinationBehaviour>();
  // The symbol's root goes to the pad's centre; the template's own height lifts the strokes to
  // just above the top.
  scene.Instantiate(symbol, &pad.GetTransform(), pad.GetTransform().GetPosition());
  return area;
}

// Builds an arm in its default position. Its destination stays unset here, and Build fills it in
// once the pad is known.
DistributingArmBehaviour& Arm(engine::Scene& scene, GameObject& root, const std::string& name,
                              const ArmPlace& place, const engine::Template& symbol) {
  GameObject& arm = SetParts::Child(scene, root, name, place.pivot);
  arm.GetTransform().SetLocalEulerAngles({0, place.defaultAngleY, 0});
  auto& trigger = arm.AddComponent<engine::physics::BoxCollider>();
  trigger.SetSize(ArmSize);
  // Shifted by half its height and half its length, the trigger starts at the pivot, so turning
  // the arm swings it like a door instead of spinning it about its middle.
  trigger.SetCenter({0, ArmSize.y / 2, ArmLength / 2});
  trigger.SetTrigger(true);
  // One mesh of two parts: the frame, and the paddle painted in the colour the arm serves.
  engine::render::Mesh look = meshes::Box({0.5f, 0.5f, 0.5f});
  look.Append(meshes::RoundedBox(ArmSize, 0.08f),
              glm::translate(engine::Matrix4(1), Vector3{0, ArmSize.y / 2, ArmLength / 2}), true);
  GameObject& paddle = ModelParts::Part(arm, "Paddle", ModelParts::Share(std::move(look)),
                                        ModelParts::Paint(name + " Frame", ArmFrame), {0, 0, 0});
  auto* renderer = paddle.GetComponent<engine::render::MeshRenderer>();
  // Slot 0 is the small block at the pivot and keeps the frame's grey. Slot 1 is the appended
  // paddle, which has its own white material so that it can be coloured without touching the
  // frame.
  renderer->SetMaterial(1, ModelParts::Paint(name + " Paddle", {1, 1, 1, 1}));
  auto& behaviour = arm.AddComponent<DistributingArmBehaviour>();
  // Must match the angle given to the transform above, or the behaviour's idea of the resting
  // position would differ from what is seen.
  behaviour.defaultAngleY = place.defaultAngleY;
  behaviour.flippedAngleY = place.flippedAngleY;
  GameObject& symbolPlace = SetParts::Child(scene, arm, name + " Symbol", {0, ArmSize.y, ArmLength / 2});
  scene.Instantiate(symbol, &symbolPlace.GetTransform(), symbolPlace.GetTransform().GetPosition());
  return behaviour;
}

void BuildRoom(engine::Scene& scene, GameObject& root) {
  // Lowered by half its thickness, so the floor's surface is at height 0, where the pads'
  // undersides rest.
  GameObject& floor = ConveyorLineParts::Solid(scene, root, "Floor", {0, -FloorSize.y / 2, 4}, FloorSize);
  auto tiles = ModelParts::Paint("Back Room Floor", {1, 1, 1, 1});
  tiles->SetTexture(textures::Tiles(128, 4, Tiles, TileJoint));
  tiles->SetTextureScale({10, 12});
  ModelParts::Part(floor, "Surface", ModelParts::Share(meshes::Box(FloorSize)), tiles, {0, 0, 0});
}

void BuildScreen(engine::Scene& scene, GameObject& root, Managers::AudioManager& audio,
                 DistributingMiniGameManager& manager) {
  ScreensWidgets widgets(scene);
  GameObject& screen = engine::ui::CreateUiObject(scene, "DistributingView", &root.GetTransform());
  screen.AddComponent<engine::ui::Canvas>();
  // At the top, clear of the line and of the banner.
  manager.hintText = &widgets.Label(screen, "Hint", {{0.5f, 1}, {0, -300}, {1000, 150}},
                                    "TAP TO SWAP THE ARMS\nMATCH THE SYMBOLS", HintFontSize);
  ContinuePanelBuilder::Build(scene, screen, manager, &audio);
}

}  // namespace

DistributingMiniGameManager& DistributingBuilder::Build(engine::Scene& scene, Managers::AudioManager& audio,
                                                        const Vector3& position) {
  GameObject& root = scene.CreateGameObject(ObjectName);
  root.GetTransform().SetPosition(position);
  auto& manager = root.AddComponent<DistributingMiniGameManager>();

  // The target has the root's position added, while the camera's own place is passed as an offset
  // from the root.
  SetParts::Camera(scene, root, "Distributing Camera", CameraPosition, position + CameraTarget,
                   CameraFieldOfView, RoomAir);
  GameObject& lamp = SetParts::Child(scene, root, "Room Lamp", {0, 0, 0});
  // Looking at a point one LampDirection away from the lamp sets its direction, whatever the
  // root's position is.
  lamp.GetTransform().LookAt(lamp.GetTransform().GetPosition() + LampDirection);
  lamp.AddComponent<engine::render::Light>().SetIntensity(LampIntensity);

  BuildRoom(scene, root);
  manager.mainConveyors.emplace_back(
      &ConveyorLineParts::Belt(scene, root, {0, BeltTop, BeltMiddleZ}, BeltWidth, BeltLength, BeltSpeed));
  manager.spawnPosition = &SetParts::Child(scene, root, "Spawn Position", SpawnPoint);
  manager.spawnInterval = SpawnInterval;
  manager.itemPrefabs = DistributingGoodsTemplates::Goods();
  manager.palette.assign(std::begin(Palette), std::end(Palette));
  // Index for index with the palette above. The height is 0.45 + 0.03 = 0.48 over a good's centre,
  // just clear of its top.
  manager.paletteSymbols =
      DistributingGoodsTemplates::Symbols(1, DistributingGoodsTemplates::HalfHeight + 0.03f);
  // Pad symbols are measured from the pad's centre, hence the half height. Arm symbols get only
  // the 0.03 gap, because their holder already sits on top of the paddle.
  const auto padSymbols = DistributingGoodsTemplates::Symbols(PadSymbolScale, PadSize.y / 2 + 0.03f);
  const auto armSymbols = DistributingGoodsTemplates::Symbols(ArmSymbolScale, 0.03f);
  // Arm and pad i serve palette colour i + 1; the reject pad palette colour 0.
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string name = "Destination " + std::to_string(i);
    GameObject& area = Pad(scene, root, name, Arms[i].destination, Palette[i + 1], padSymbols[i + 1]);
    manager.destinations.emplace_back(area.GetComponent<DistributingDestinationBehaviour>());
    auto& arm = Arm(scene, root, "Arm " + std::to_string(i), Arms[i], armSymbols[i + 1]);
    // Links arm i to the pad just built in the same pass, so arms[i] and destinations[i] belong
    // together.
    arm.flippedItemDestination = &area;
    manager.arms.emplace_back(&arm);
  }
  // Added after the loop, so the reject pad is the last destination, at index 2, although its
  // palette index is 0.
  GameObject& reject = Pad(scene, root, "Destination 2", RejectPad, Palette[0], padSymbols[0]);
  manager.destinations.emplace_back(reject.GetComponent<DistributingDestinationBehaviour>());
  // Moved into world space: at the default Place, x runs from 78 to 102 and z from -114 to -82.
  manager.playArea = {position + PlayArea.min, position + PlayArea.max};
  manager.arrivalTimeout = ArrivalTimeout;
  BuildScreen(scene, root, audio, manager);
  return manager;
}

MiniGames::MiniGameModule DistributingBuilder::Module() {
  MiniGames::MiniGameModule module;
  module.name = "Distributing";
  module.kinds = {Enums::MiniGameStateType::Distributing};
  // Builds at the default Place and needs managers.audio to be set, since it is dereferenced here.
  module.build = [](engine::Scene& scene, const GameManagers& managers) -> MiniGames::MiniGameManagerBase& {
    return Build(scene, *managers.audio);
  };
  // The seed is ignored; each call makes a new strategy.
  module.makeStrategy = [](std::uint64_t) { return std::make_shared<Automation::DistributingStrategy>(); };
  return module;
}

}  // namespace Brindle::Scene
