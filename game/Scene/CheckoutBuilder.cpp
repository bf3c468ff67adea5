/*
 * Builds the scanning game's checkout: a counter with a moving belt, the scanner, the place where
 * a held good is turned, the bag, the cart, the customers and the screen. Build lays out the parts
 * with the root at the scene's origin, wires them to each other and to the shared managers, and
 * returns the game's manager; Module's build step then moves and turns the finished set. Goods
 * start at the belt's tail and ride towards a sensor before its head, which both the belt and the
 * manager refer to. Hidden boxes do the physics, while separate models give the look.
 */
#include "game/Scene/CheckoutBuilder.h"

#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ProceduralTextures.h"
#include "game/Automation/ScanningStrategy.h"
#include "game/Behaviours/SwitchCartSkinBehaviour.h"
#include "game/Behaviours/SwitchScannerSkinBehaviour.h"
#include "game/Constants/Layers.h"
#include "game/DataBinding/CartActivityBinder.h"
#include "game/DataBinding/DollarParticleActivityBinder.h"
#include "game/DataBinding/ScannerActivityBinder.h"
#include "game/MessageReceivers/ScanMotionMessageReceiver.h"
#include "game/MiniGames/Scanning/CheckoutParameters.h"
#include "game/MiniGames/Scanning/ConveyorBelt.h"
#include "game/MiniGames/Scanning/DESTROYER.h"
#include "game/MiniGames/Scanning/DespawnArea.h"
#include "game/MiniGames/Scanning/HoldingItemProvider.h"
#include "game/MiniGames/Scanning/ItemSpawner.h"
#include "game/MiniGames/Scanning/RandomCustomerBehaviour.h"
#include "game/MiniGames/Scanning/RotationManager.h"
#include "game/MiniGames/Scanning/StopSensor.h"
#include "game/Scene/CheckoutCustomersBuilder.h"
#include "game/Scene/CheckoutScreenBuilder.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/ModelParts.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using MiniGames::Scanning::ScanningMiniGameManager;
namespace meshes = engine::render::meshes;
namespace textures = engine::render::textures;

// The goods are modelled in metres; the till shows them larger than life so they read on a phone.
constexpr float GoodsScale = 2.3f;

// The cashier's view: from behind the head of the belt, looking down along it.
constexpr Vector3 CameraPosition{0, 2.9f, -1.9f};
constexpr Vector3 CameraTarget{0, 1.3f, 3.0f};
constexpr float CameraFieldOfView = 60;
constexpr Color ShopAir{0.86f, 0.9f, 0.95f, 1};

// The counter runs along +z away from the camera; the belt carries goods towards the camera (-z).
// Short enough to stand in the store's front hall, clear of the first row of shelves.
constexpr Vector3 CounterCenter{0, 0.5f, 3.25f};
// The top is at height 1.0, which is the belt's underside (1.1 less 0.1), and z runs from 0.3 to
// 6.2, so the counter shows beyond the belt's 0.9 to 5.8 at both ends.
constexpr Vector3 CounterSize{2.4f, 1.0f, 5.9f};
constexpr float BeltTop = 1.1f;
constexpr float BeltThickness = 0.1f;
constexpr float BeltWidth = 1.5f;
constexpr float BeltHeadZ = 0.9f;
constexpr float BeltTailZ = 5.8f;
// The moving surface is far longer than the visible belt, so it covers it wherever its loop is.
constexpr float BeltSurfaceLength = 18;
constexpr float BeltSurfaceMass = 1000;
// The colliding walls stand 0.6 above the belt, but the rails drawn on them only 0.12, so goods
// are held in without the view being blocked.
constexpr float WallHeight = 0.6f;
constexpr float WallThickness = 0.08f;
constexpr float RailHeight = 0.12f;
constexpr Vector3 SensorCenter{0, BeltTop + 0.25f, 1.65f};
// Reaches from z 0.95 to 2.35, stopping 0.05 short of the belt's head, and from the belt's top to
// 0.5 above it; 0.05 of the belt is left free at each side.
constexpr Vector3 SensorSize{1.4f, 0.5f, 1.4f};
constexpr float SensorStayingTime = 0.2f;
// On the belt near its tail: goods appear standing on it.
constexpr Vector3 SpawnerPosition{0, BeltTop, 5.2f};
// One item every 1.8 s keeps a short queue on the belt without piling up the whole stage.
constexpr float SpawnInterval = 1.8f;

// The rotator hangs in front of the camera, a little below the middle of the screen.
constexpr Vector3 RotatorPosition{0, 2.2f, -0.3f};
// The scanner rests at the lower right of the view and reaches out to the barcode.
constexpr Vector3 ScannerRestPosition{0.25f, 2.0f, -0.72f};
constexpr float ScannerScale = 2.0f;
constexpr Vector3 ScannerRestEuler{-20, -30, 0};
// Scanned goods glide into the bag on the cashier's left.
constexpr Vector3 BagPosition{-1.7f, 1.0f, 0.8f};
// Inside the bag, which fills heights 1.0 to 1.8 at the same x and z.
constexpr Vector3 DestroyPosition{-1.7f, 1.35f, 0.8f};
constexpr Vector3 CartPosition{2.3f, 0, 4.6f};

// A quick turn to the camera and a short pause after the beep: brisk, but each scan still reads.
constexpr float ScannerInTime = 0.3f;
constexpr float ScannerOutTime = 0.35f;
// A full turn for a drag across the screen, and a spin that settles within about half a second.
constexpr float Sensitivity = 360;
constexpr float InertiaDecay = 0.88f;

// A thin sheet 0.2 to 0.4 below y 0, reaching past the counter on all sides; the far wider one of
// AbyssCenter lies 20 down, for what passes beside this one.
constexpr Vector3 FloorAreaCenter{0, -0.3f, 3.5f};
constexpr Vector3 FloorAreaSize{14, 0.2f, 20};
constexpr Vector3 AbyssCenter{0, -20, 0};
constexpr Vector3 AbyssSize{200, 1, 200};

// On a won stage dollar bills spout up in front of the camera and rain down over the belt.
constexpr Vector3 DollarFountainPosition{0, 2.0f, 1.6f};
constexpr Color DollarGreens[] = {{0.33f, 0.72f, 0.36f, 1}, {0.62f, 0.86f, 0.55f, 1}};

constexpr Color CounterWood{0.74f, 0.55f, 0.36f, 1};
constexpr Color CounterDark{0.5f, 0.34f, 0.2f, 1};
constexpr Color BeltDark{0.14f, 0.15f, 0.17f, 1};
constexpr Color BeltLight{0.26f, 0.27f, 0.3f, 1};
constexpr Color Steel{0.72f, 0.74f, 0.78f, 1};
constexpr Color PaperBag{0.78f, 0.62f, 0.42f, 1};
constexpr int BeltStripes = 24;

// Takes the position in scene space, not relative to the parent: the scanner's rest is given the
// same position as the scanner and so sits right on it. The position constants here therefore hold
// only while the root is at the origin.
GameObject& Child(engine::Scene& scene, GameObject& parent, const std::string& name,
                  const Vector3& position) {
  GameObject& child = scene.CreateGameObject(name, &parent.GetTransform());
  child.GetTransform().SetPosition(position);
  return child;
}

// With trigger true the box only senses overlaps, otherwise it blocks. It has no model, so what
// should be seen is added by the caller. The layer decides which volumes may meet; see
// SetCollisionRules.
GameObject& Volume(engine::Scene& scene, GameObject& parent, const std::string& name, const Vector3& center,
                   const Vector3& size, int layer, bool trigger) {
  GameObject& volume = Child(scene, parent, name, center);
  volume.SetLayer(layer);
  auto& box = volume.AddComponent<engine::physics::BoxCollider>();
  box.SetSize(size);
  box.SetTrigger(trigger);
  return volume;
}

// Belt and sensor, despawn areas and walls must not meet each other, only the goods.
void SetCollisionRules(engine::Scene& scene) {
  // A scene without a physics world is still built, just without these rules.
  auto* physics = scene.TryLocate<engine::physics::PhysicsWorld>();
  if (!physics) return;
  // The belt's moving box lies against the others: its top, the walls' feet and the sensor's
  // underside are all at height 1.1, and contact with the walls could hold it back.
  const int belt = Constants::Layers::ConveyorBelt();
  physics->SetLayerCollision(belt, Constants::Layers::ConveyorWall(), false);
  physics->SetLayerCollision(belt, Constants::Layers::ConveyorSensor(), false);
  physics->SetLayerCollision(belt, Constants::Layers::DespawnArea(), false);
}

// Handles to conveyor parts, passed back so that Build can wire them. The pointers own nothing;
// the objects belong to the scene.
struct Conveyor {
  MiniGames::Scanning::StopSensor* sensor = nullptr;
  GameObject* spawnParent = nullptr;
  MiniGames::Scanning::ItemSpawner* spawner = nullptr;
};

// Leaves the spawner's managers unset, since it is not given any; Build fills them in afterwards.
Conveyor BuildConveyor(engine::Scene& scene, GameObject& root) {
  GameObject& conveyor = Child(scene, root, "Conveyor", {0, 0, 0});
  ModelParts::Part(
      conveyor, "Counter", ModelParts::Share(meshes::RoundedBox(CounterSize, 0.06f)),
      [] {
        auto wood = ModelParts::Paint("Counter", {1, 1, 1, 1});
        wood->SetTexture(textures::Wood(128, CounterWood, CounterDark));
        return wood;
      }(),
      CounterCenter);
  const float beltLength = BeltTailZ - BeltHeadZ;
  const float beltMiddle = (BeltHeadZ + BeltTailZ) / 2;
  auto beltPaint = ModelParts::Paint("Belt", {1, 1, 1, 1});
  beltPaint->SetTexture(textures::Stripes(64, BeltStripes, BeltDark, BeltLight));
  ModelParts::Part(conveyor, "Belt", ModelParts::Share(meshes::Box({BeltWidth, BeltThickness, beltLength})),
                   beltPaint, {0, BeltTop - BeltThickness / 2, beltMiddle});

  // Centred on the tail, not on the visible belt: 18 long around z 5.8, it covers -3.2 to 14.8. It
  // can therefore slide 9 towards the camera, or 4.1 away from it, and still lie under the whole
  // visible belt from 0.9 to 5.8.
  GameObject& surface =
      Volume(scene, conveyor, "Belt Surface", {0, BeltTop - BeltThickness / 2, BeltTailZ},
             {BeltWidth, BeltThickness, BeltSurfaceLength}, Constants::Layers::ConveyorBelt(), false);
  auto& body = surface.AddComponent<engine::physics::Rigidbody>();
  body.SetMass(BeltSurfaceMass);
  // Without gravity and with all but z frozen, the body stays level and in line and can move along
  // the belt only.
  body.SetUseGravity(false);
  body.SetConstraints(engine::physics::RigidbodyConstraints::FreezePositionX |
                      engine::physics::RigidbodyConstraints::FreezePositionY |
                      engine::physics::RigidbodyConstraints::FreezeRotation);

  const auto rail = ModelParts::Share(meshes::Box({WallThickness, RailHeight, beltLength}));
  const auto steel = ModelParts::Paint("Belt Rail", Steel);
  for (const float side : {-1.0f, 1.0f}) {
    // Half the belt plus half the wall, 0.75 + 0.04 = 0.79, puts the wall's inner face exactly on
    // the belt's edge.
    const float x = side * (BeltWidth / 2 + WallThickness / 2);
    GameObject& wall = Volume(
        scene, conveyor, side < 0 ? "Left Wall" : "Right Wall", {x, BeltTop + WallHeight / 2, beltMiddle},
        {WallThickness, WallHeight, beltLength}, Constants::Layers::ConveyorWall(), false);
    // Relative to the wall's centre: 0.06 - 0.3 = -0.24 lowers the rail to the wall's foot, level
    // with the belt's top.
    ModelParts::Part(wall, "Rail", rail, steel, {0, RailHeight / 2 - WallHeight / 2, 0});
  }
  const auto endPlate = ModelParts::Share(meshes::Box({BeltWidth, RailHeight, WallThickness}));
  for (const float z : {BeltHeadZ - WallThickness / 2, BeltTailZ + WallThickness / 2}) {
    GameObject& wall =
        Volume(scene, conveyor, z < beltMiddle ? "Head Wall" : "Tail Wall", {0, BeltTop + WallHeight / 2, z},
               {BeltWidth, WallHeight, WallThickness}, Constants::Layers::ConveyorWall(), false);
    ModelParts::Part(wall, "Plate", endPlate, steel, {0, RailHeight / 2 - WallHeight / 2, 0});
  }

  Conveyor parts;
  GameObject& items = Child(scene, conveyor, "Items On Belt", {0, 0, 0});
  // The scale sits on the parent, so goods placed under it are enlarged without a change to their
  // own scale.
  items.GetTransform().SetLocalScale(Vector3(GoodsScale));
  parts.spawnParent = &items;
  GameObject& sensorObject = Volume(scene, conveyor, "Stop Sensor", SensorCenter, SensorSize,
                                    Constants::Layers::ConveyorSensor(), true);
  parts.sensor = &sensorObject.AddComponent<MiniGames::Scanning::StopSensor>();
  // Sensor and spawner get the same parent, so both deal with the same set of goods.
  parts.sensor->spawnParent = &items;
  parts.sensor->stayingTimeThreshold = SensorStayingTime;
  auto& belt = conveyor.AddComponent<MiniGames::Scanning::ConveyorBelt>();
  belt.beltRigidbody = &body;
  belt.stopSensor = &sensorObject;
  parts.spawner = &Child(scene, conveyor, "Item Spawner", SpawnerPosition)
                       .AddComponent<MiniGames::Scanning::ItemSpawner>();
  parts.spawner->spawnParent = &items;
  parts.spawner->spawnInterval = SpawnInterval;

  Volume(scene, conveyor, "Despawn Area", FloorAreaCenter, FloorAreaSize, Constants::Layers::DespawnArea(),
         true)
      .AddComponent<MiniGames::Scanning::DespawnArea>();
  Volume(scene, conveyor, "DESTROYER", AbyssCenter, AbyssSize, Constants::Layers::DespawnArea(), true)
      .AddComponent<MiniGames::Scanning::DESTROYER>();
  return parts;
}

// One emitter for each green, all at the same spot; at 40 bills a second living 1.8 s that makes
// about 72 of each in the air.
void BuildDollarParticles(engine::Scene& scene, GameObject& root, Managers::ApplicationManager& application) {
  GameObject& fountain = Child(scene, root, "Dollar Particles", DollarFountainPosition);
  int index = 0;
  for (const Color& green : DollarGreens) {
    engine::render::ParticleSettings settings;
    settings.lifetime = 1.8f;
    settings.speed = 4.5f;
    settings.spreadDegrees = 45;
    settings.size = 0.09f;
    settings.gravity = 5;
    settings.emissionRate = 40;
    settings.color = green;
    Child(scene, fountain, "Bills " + std::to_string(++index), DollarFountainPosition)
        .AddComponent<engine::render::ParticleSystem>(settings)
        .Play();
  }
  fountain.SetActive(false);
  // On the root rather than on the fountain: the fountain is switched off here, and a component on
  // it would be off as well.
  auto& binder = root.AddComponent<DataBinding::DollarParticleActivityBinder>();
  binder.dataContext = &application;
  binder.particles = &fountain;
}

}  // namespace

ScanningMiniGameManager& CheckoutBuilder::Build(engine::Scene& scene, const SharedManagers& managers) {
  // Set before the first volume exists, so belt and walls do not collide even in the first physics
  // step.
  SetCollisionRules(scene);
  GameObject& root = scene.CreateGameObject(ObjectName);
  // Added early because rotation, customers and spawner need its address; its own fields are
  // filled further down, when those parts exist.
  auto& manager = root.AddComponent<ScanningMiniGameManager>();

  GameObject& cameraObject = Child(scene, root, "Checkout Camera", CameraPosition);
  cameraObject.GetTransform().LookAt(CameraTarget);
  auto& camera = cameraObject.AddComponent<engine::render::Camera>();
  camera.SetFieldOfView(CameraFieldOfView);
  camera.SetClearColor(ShopAir);

  const Conveyor conveyor = BuildConveyor(scene, root);

  GameObject& rotatorParent = Child(scene, root, "Rotator Parent", RotatorPosition);
  // The same scale as the belt's goods, so an item brought from there under this parent keeps its
  // size.
  rotatorParent.GetTransform().SetLocalScale(Vector3(GoodsScale));
  GameObject& holder = Child(scene, root, "Holding Item Provider", RotatorPosition);
  GameObject& rotatorObject = Child(scene, holder, "Rotator", RotatorPosition);
  auto& provider = holder.AddComponent<MiniGames::Scanning::HoldingItemProvider>();
  auto& rotation = root.AddComponent<MiniGames::Scanning::RotationManager>();
  rotation.applicationManager = &managers.application;
  rotation.scanningMiniGameManager = &manager;
  rotation.mainCamera = &camera;
  rotation.rotatorParent = &rotatorParent;
  rotation.rotator = &rotatorObject;
  rotation.sensitivity = Sensitivity;
  rotation.inertiaDecay = InertiaDecay;

  // The skin models come first, so the scan motion finds the worn one when it puts it at rest.
  GameObject& scanner = Child(scene, root, "Scanner", ScannerRestPosition);
  // Scale and tilt go on this inner object, while the binder and the motion sit on the unscaled
  // outer one.
  GameObject& scannerRest = Child(scene, scanner, "Scanner Rest", ScannerRestPosition);
  scannerRest.GetTransform().SetLocalScale(Vector3(ScannerScale));
  scannerRest.GetTransform().SetEulerAngles(ScannerRestEuler);
  auto& scannerSkin = scannerRest.AddComponent<Behaviours::SwitchScannerSkinBehaviour>();
  scannerSkin.prefabsManager = &managers.prefabs;
  auto& scannerBinder = scanner.AddComponent<DataBinding::ScannerActivityBinder>();
  scannerBinder.dataContext = &managers.playerPrefs;
  scannerBinder.switchScannerSkinBehaviour = &scannerSkin;
  auto& motion = scanner.AddComponent<MessageReceivers::ScanMotionMessageReceiver>();
  motion.holdingItemProvider = &provider;

  // Raised by 0.4, half its height, so BagPosition marks the bag's bottom.
  ModelParts::Part(root, "Bag", ModelParts::Share(meshes::Box({0.7f, 0.8f, 0.45f})),
                   ModelParts::Paint("Paper Bag", PaperBag), BagPosition + Vector3(0, 0.4f, 0));
  GameObject& destroyPosition = Child(scene, root, "Destroy Position", DestroyPosition);

  GameObject& cart = Child(scene, root, "Customer Cart", CartPosition);
  cart.GetTransform().SetLocalScale(Vector3(GoodsScale / 2));
  cart.GetTransform().SetEulerAngles({0, 160, 0});
  auto& cartSkin = cart.AddComponent<Behaviours::SwitchCartSkinBehaviour>();
  cartSkin.prefabsManager = &managers.prefabs;
  auto& cartBinder = cart.AddComponent<DataBinding::CartActivityBinder>();
  cartBinder.dataContext = &managers.playerPrefs;
  cartBinder.switchCartSkinBehaviour = &cartSkin;

  auto& customers = CheckoutCustomersBuilder::Build(scene, root);
  customers.scanningMiniGameManager = &manager;

  conveyor.spawner->applicationManager = &managers.application;
  conveyor.spawner->scanningMiniGameManager = &manager;
  conveyor.spawner->playerPrefsManager = &managers.playerPrefs;
  conveyor.spawner->prefabsManager = &managers.prefabs;

  // The managers are kept by address here and in the parts above, so they have to outlive the set.
  manager.masterDataManager = &managers.masterData;
  manager.prefabsManager = &managers.prefabs;
  manager.playerPrefsManager = &managers.playerPrefs;
  manager.rotationManager = &rotation;
  manager.audioManager = &managers.audio;
  manager.stopSensor = conveyor.sensor;
  manager.randomCustomerBehaviour = &customers;
  // This field takes the camera's object, where the rotation above takes the Camera component.
  manager.mainCamera = &cameraObject;
  manager.destroyPosition = &destroyPosition;
  manager.scannerInTime = ScannerInTime;
  manager.scannerOutTime = ScannerOutTime;

  BuildDollarParticles(scene, root, managers.application);
  // Comes last, since the screen is given the wired manager and rotation.
  CheckoutScreenBuilder::Build(scene, root, managers.application, managers.audio, manager, rotation);
  return manager;
}

MiniGames::MiniGameModule CheckoutBuilder::Module() {
  MiniGames::MiniGameModule module;
  module.name = "Checkout";
  // Both kinds share this set and its parameter check; the second is listed again below to mark it
  // as VIP.
  module.kinds = {Enums::MiniGameStateType::Scanning, Enums::MiniGameStateType::ScanningVIP};
  module.vipKinds = {Enums::MiniGameStateType::ScanningVIP};
  module.build = [](engine::Scene& scene, const GameManagers& managers) -> MiniGames::MiniGameManagerBase& {
    auto& manager = Build(scene, {*managers.application, *managers.audio, *managers.masterData,
                                  *managers.playerPrefs, *managers.prefabs});
    // Done only now: the parts were placed in scene space around the origin and follow the root as
    // its children. Had the root been moved before Build placed them, they would have stayed
    // around the origin.
    manager.GetGameObject().GetTransform().SetPosition(Place);
    manager.GetGameObject().GetTransform().SetEulerAngles(FacingEuler);
    return manager;
  };
  module.checkParameters = [](Enums::MiniGameStateType, const std::string& parameters) {
    return MiniGames::Scanning::CheckoutParametersProblem(parameters);
  };
  module.makeStrategy = [](std::uint64_t) { return std::make_shared<Automation::ScanningStrategy>(); };
  return module;
}

}  // namespace Brindle::Scene
