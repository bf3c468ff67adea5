/*
 * Builds the set of a mini-game in which goods ride a high belt, drop off its end and are caught
 * in a cart on the floor. Much of the layout is derived from the belt's and the cart's sizes.
 * Build makes the root and the manager, then the room, belt, triggers, cart and screen, and stores
 * the parts and timings the game works with in the manager's fields. The triggers carry names
 * taken from the game's own classes, which tie the set to its rules.
 */
#include "game/Scene/CatchingBuilder.h"

#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObjects.h"
#include "game/Automation/CatchingStrategy.h"
#include "game/Scene/CatchingGoodsTemplates.h"
#include "game/Scene/ContinuePanelBuilder.h"
#include "game/Scene/ConveyorLineParts.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/ModelParts.h"
#include "game/Scene/ScreensWidgets.h"
#include "game/Scene/SetParts.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using MiniGames::Catching::CatchingItemBehaviour;
using MiniGames::Catching::CatchingMiniGameManager;
namespace meshes = engine::render::meshes;
namespace textures = engine::render::textures;

// From in front of the cart, high enough to see the belt's end and the whole floor.
constexpr Vector3 CameraPosition{0, 9, -17};
constexpr Vector3 CameraTarget{0, 5, 0};
constexpr float CameraFieldOfView = 60;
constexpr Color RoomAir{0.72f, 0.84f, 0.95f, 1};
constexpr Vector3 LampDirection{-0.3f, -0.8f, 0.5f};
constexpr float LampIntensity = 0.8f;

constexpr Vector3 FloorSize{40, 0.2f, 30};
constexpr Color Concrete{0.62f, 0.63f, 0.66f, 1};
constexpr Color ConcreteJoint{0.54f, 0.55f, 0.58f, 1};
constexpr Vector3 BackWallSize{40, 24, 0.3f};
constexpr Color WallPaint{0.42f, 0.58f, 0.6f, 1};

// The belt, top at height 10, brings the goods towards the camera and drops them off its end at z 0.
constexpr float BeltTop = 10;
constexpr float BeltWidth = 3;
constexpr float BeltLength = 8;
constexpr float BeltSpeed = 3;
// Just inside the belt's far end, at z 7.2 of 8, and 0.8 above its top, so a good drops a little
// onto the belt.
constexpr Vector3 SpawnPoint{0, BeltTop + 0.8f, BeltLength - 0.8f};
// Carried at the full belt speed of 3 a second, a good is 4.8 along when the next one appears and
// needs 2.4 s for the 7.2 to the edge, so one or two ride at a time.
constexpr float SpawnInterval = 1.6f;
// Centred 1 above the belt's top, it fills the space over the whole belt up to height 12 and ends
// at z 0, where the goods fall.
constexpr Vector3 SuppressorSize{BeltWidth, 2, BeltLength};
// Below the belt's end: the falling goods line up with the cart.
constexpr Vector3 SnapCenter{0, BeltTop - 1.5f, -1.5f};
// Spans height 8 to 9 and z -3 to 0, which is the cart's depth around the cart's own z.
constexpr Vector3 SnapSize{8, 1, 3};

// The cart's basket: inner 2.8 wide, 2.6 deep, 1.4 high.
constexpr Vector3 CartPlace{0, 0.35f, -1.5f};
constexpr float CartWidth = 3.2f;
constexpr float CartDepth = 3;
constexpr float CartWall = 0.2f;
constexpr float CartHeight = 1.6f;
constexpr Color CartRed{0.9f, 0.2f, 0.2f, 1};
constexpr Color CartGrey{0.3f, 0.3f, 0.34f, 1};
constexpr engine::physics::PhysicsMaterial Basket{.Friction = 0.8f, .Bounciness = 0};

// The finger's play area: a trigger just in front of the cart, across the whole view.
constexpr Vector3 PlayAreaCenter{0, 6, CartPlace.z - CartDepth / 2 - 0.3f};
// Its centre comes out at z -3.3, so it fills -3.4 to -3.2 and clears the cart's front at -3.0; a
// ray from the camera meets it before the cart.
constexpr Vector3 PlayAreaSize{11, 18, 0.2f};

// Counted from the set's own origin; Build adds the position.
const engine::render::Bounds Bounds{{-16, -3, -12}, {16, 22, 14}};
constexpr float ArrivalTimeout = 12;
constexpr float HintFontSize = 54;

// A box that senses overlaps without blocking anything. The name matters as much as the size: the
// callers take it from constants of the item and manager classes, so a rename belongs there and
// not here.
GameObject& Trigger(engine::Scene& scene, GameObject& parent, const std::string& name, const Vector3& center,
                    const Vector3& size) {
  GameObject& object = SetParts::Child(scene, parent, name, center);
  auto& box = object.AddComponent<engine::physics::BoxCollider>();
  box.SetSize(size);
  box.SetTrigger(true);
  return object;
}

void BuildRoom(engine::Scene& scene, GameObject& root) {
  // Sunk by half its thickness, so the floor's top is at y 0.
  GameObject& floor = ConveyorLineParts::Solid(scene, root, CatchingItemBehaviour::FloorName,
                                               {0, -FloorSize.y / 2, 0}, FloorSize);
  auto concrete = ModelParts::Paint("Chute Floor", {1, 1, 1, 1});
  concrete->SetTexture(textures::Tiles(128, 4, Concrete, ConcreteJoint));
  concrete->SetTextureScale({10, 8});
  ModelParts::Part(floor, "Surface", ModelParts::Share(meshes::Box(FloorSize)), concrete, {0, 0, 0});
  ModelParts::Part(root, "Back Wall", ModelParts::Share(meshes::Box(BackWallSize)),
                   ModelParts::Paint("Chute Wall", WallPaint), {0, BackWallSize.y / 2, BeltLength + 1});
  for (const float x : {-BeltWidth / 2, BeltWidth / 2})
    ModelParts::Part(root, "Belt Leg", ModelParts::Share(meshes::Box({0.25f, BeltTop, 0.25f})),
                     ModelParts::Paint("Belt Leg", CartGrey), {x, BeltTop / 2, BeltLength - 0.5f});
}

GameObject& BuildCart(engine::Scene& scene, GameObject& root) {
  GameObject& cart = SetParts::Child(scene, root, "Cart", CartPlace);
  const auto wall = [&](const std::string& name, const Vector3& center, const Vector3& size,
                        const Color& color) {
    GameObject& part = ConveyorLineParts::Solid(scene, cart, name, center, size);
    // Relies on Solid giving the part a BoxCollider.
    part.GetComponent<engine::physics::BoxCollider>()->SetMaterial(Basket);
    ModelParts::Part(part, "Look", ModelParts::Share(meshes::Box(size)),
                     ModelParts::Paint("Cart " + name, color), {0, 0, 0});
  };
  wall("Bottom", {0, CartWall / 2, 0}, {CartWidth, CartWall, CartDepth}, CartGrey);
  // The sides are inset by half a wall: centre at 1.5, outer face at 1.6, flush with the bottom's
  // edge. Front and back are placed the same way, using the depth.
  wall("Left", {-(CartWidth - CartWall) / 2, CartHeight / 2, 0}, {CartWall, CartHeight, CartDepth}, CartRed);
  wall("Right", {(CartWidth - CartWall) / 2, CartHeight / 2, 0}, {CartWall, CartHeight, CartDepth}, CartRed);
  wall("Front", {0, CartHeight / 2, -(CartDepth - CartWall) / 2}, {CartWidth, CartHeight, CartWall}, CartRed);
  wall("Back", {0, CartHeight / 2, (CartDepth - CartWall) / 2}, {CartWidth, CartHeight, CartWall}, CartRed);
  // The quarter turn about z lays the cylinder's axis along x, as an axle. With radius 0.3 and the
  // cart's origin at height 0.35 the wheels clear the floor by 0.05.
  auto wheel = ModelParts::Share(meshes::Cylinder(0.3f, 0.2f, 14));
  for (const float x : {-1.2f, 1.2f}) {
    for (const float z : {-1.1f, 1.1f})
      ModelParts::Part(cart, "Wheel", wheel, ModelParts::Paint("Wheel", {0.12f, 0.12f, 0.14f, 1}), {x, 0, z},
                       {0, 0, 90});
  }
  // Kept 0.05 off the walls' inner faces and between 0.3 and 1.3 high, under the rim at 1.6, so a
  // good that touches the cart from outside does not overlap it.
  Trigger(scene, cart, CatchingItemBehaviour::InCartName, {0, CartWall + 0.6f, 0},
          {CartWidth - 2 * CartWall - 0.1f, 1.0f, CartDepth - 2 * CartWall - 0.1f});
  return cart;
}

void BuildScreen(engine::Scene& scene, GameObject& root, Managers::AudioManager& audio,
                 CatchingMiniGameManager& manager) {
  ScreensWidgets widgets(scene);
  GameObject& screen = engine::ui::CreateUiObject(scene, "CatchingView", &root.GetTransform());
  screen.AddComponent<engine::ui::Canvas>();
  manager.hintText = &widgets.Label(screen, "Hint", {{0.5f, 1}, {0, -300}, {1000, 150}},
                                    "HOLD AND SLIDE\nTO CATCH THE GOODS", HintFontSize);
  ContinuePanelBuilder::Build(scene, screen, manager, &audio);
}

}  // namespace

CatchingMiniGameManager& CatchingBuilder::Build(engine::Scene& scene, Managers::AudioManager& audio,
                                                const Vector3& position) {
  GameObject& root = scene.CreateGameObject(ObjectName);
  root.GetTransform().SetPosition(position);
  auto& manager = root.AddComponent<CatchingMiniGameManager>();

  SetParts::Camera(scene, root, "Catching Camera", CameraPosition, position + CameraTarget, CameraFieldOfView,
                   RoomAir);
  GameObject& lamp = SetParts::Child(scene, root, "Chute Lamp", {0, 0, 0});
  lamp.GetTransform().LookAt(lamp.GetTransform().GetPosition() + LampDirection);
  lamp.AddComponent<engine::render::Light>().SetIntensity(LampIntensity);

  BuildRoom(scene, root);
  // The belt is placed by its middle, so a centre at z 4 puts its ends at 0 and 8.
  manager.mainConveyors.emplace_back(
      &ConveyorLineParts::Belt(scene, root, {0, BeltTop, BeltLength / 2}, BeltWidth, BeltLength, BeltSpeed));
  Trigger(scene, root, CatchingItemBehaviour::RotationSuppressorName, {0, BeltTop + 1, BeltLength / 2},
          SuppressorSize);
  Trigger(scene, root, CatchingItemBehaviour::SnapTriggerName, SnapCenter, SnapSize);
  Trigger(scene, root, CatchingMiniGameManager::RaycastTargetName, PlayAreaCenter, PlayAreaSize);
  manager.cart = &BuildCart(scene, root);
  manager.spawnPosition = &SetParts::Child(scene, root, "Spawn Position", SpawnPoint);
  manager.spawnInterval = SpawnInterval;
  manager.itemPrefabs = CatchingGoodsTemplates::Build();
  // World coordinates, fixed once from position: place the set through that argument, since moving
  // the root afterwards would leave this box behind.
  manager.playArea = {position + Bounds.min, position + Bounds.max};
  manager.arrivalTimeout = ArrivalTimeout;
  BuildScreen(scene, root, audio, manager);
  return manager;
}

MiniGames::MiniGameModule CatchingBuilder::Module() {
  MiniGames::MiniGameModule module;
  module.name = "Catching";
  module.kinds = {Enums::MiniGameStateType::Catching};
  module.build = [](engine::Scene& scene, const GameManagers& managers) -> MiniGames::MiniGameManagerBase& {
    return Build(scene, *managers.audio);
  };
  // The number handed in goes unused; the strategy takes no argument.
  module.makeStrategy = [](std::uint64_t) { return std::make_shared<Automation::CatchingStrategy>(); };
  return module;
}

}  // namespace Brindle::Scene
