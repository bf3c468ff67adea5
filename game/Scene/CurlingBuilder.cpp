#include "game/Scene/CurlingBuilder.h"

#include <array>
#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/WorldText.h"
#include "game/Automation/CurlingStrategy.h"
#include "game/Behaviours/SkinModels.h"
#include "game/Constants/Layers.h"
#include "game/MiniGames/Curling/FollowingCameraBehaviour.h"
#include "game/MiniGames/Curling/JackpotCurlingActivityBinder.h"
#include "game/MiniGames/Curling/StoneActivityBinder.h"
#include "game/MiniGames/Curling/StoneBehaviour.h"
#include "game/MiniGames/Curling/StoneTargetTriggerBehaviour.h"
#include "game/MiniGames/Curling/StoneWallTriggerBehaviour.h"
#include "game/MiniGames/Curling/TargetBehaviour.h"
#include "game/Scene/CurlingScreenBuilder.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/ModelParts.h"
#include "game/Scene/SetParts.h"
#include "game/Scene/StoreLayout.h"
#include "game/UI/NumberFormat.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using MiniGames::Curling::CurlingMiniGameManager;
namespace meshes = engine::render::meshes;
namespace physics = engine::physics;

// The lane in its own frame: the stone starts at the origin on the deck's top, a straight throw goes
// along +z. The deck stands higher than the tallest shelf sign, on legs in the aisles.
constexpr float LaneWidth = 4;
constexpr float LaneBackZ = -2;
constexpr float LaneFrontZ = 20.5f;
constexpr float DeckThickness = 0.3f;
constexpr float WallThickness = 0.2f;
constexpr float WallHeight = 0.5f;
constexpr float LegSize = 0.25f;
constexpr float LegSpacing = 6.5f;
// The scoring rings: their middle, and from the outside in their radius, score and colours.
constexpr float TargetZ = 17;
struct Ring {
  float radius;
  std::int32_t score;
  Color floor;
  Color label;
  bool jackpot;
};
constexpr std::array<Ring, 5> Rings = {{
    {1.9f, 200, {0.30f, 0.55f, 0.95f, 1}, {1, 1, 1, 1}, false},
    {1.45f, 500, {0.95f, 0.95f, 0.98f, 1}, {0.2f, 0.35f, 0.8f, 1}, false},
    {1.0f, 1000, {0.95f, 0.30f, 0.30f, 1}, {1, 1, 1, 1}, false},
    {0.6f, 2000, {0.98f, 0.95f, 0.95f, 1}, {0.85f, 0.2f, 0.2f, 1}, false},
    {0.3f, 5000, {1.0f, 0.80f, 0.15f, 1}, {0.45f, 0.25f, 0.0f, 1}, true},
}};
constexpr float RingThickness = 0.02f;
constexpr float RingStep = 0.004f;
constexpr float ZoneHeight = 0.8f;
constexpr float RainbowFrequency = 1.2f;
constexpr float LabelSize = 0.26f;

// The stone: a sphere it slides on, a box the size of the cart it tumbles on once the sphere is off.
constexpr float StoneRadius = 0.35f;
constexpr float StoneMass = 20;
constexpr float CartScale = 1.3f;
constexpr Vector3 TumbleBoxSize{0.62f, 0.6f, 1.0f};
constexpr float WallTriggerRadius = 0.6f;
// The ice lets the stone glide; its box grips, so a tumbled stone settles; the walls give a little bounce.
constexpr physics::PhysicsMaterial IceSurface{.Friction = 0.2f};
constexpr physics::PhysicsMaterial TumbleGrip{
    .Friction = 0.8f, .RollingFriction = 0.05f, .FrictionCombine = physics::PhysicsMaterialCombine::Maximum};
constexpr physics::PhysicsMaterial Bumper{.Friction = 0.2f, .Bounciness = 0.3f};
constexpr float TargetTriggerRadius = 0.05f;

// Authored play values. A throw into the jackpot needs this force; the pull share that gives it is
// CurlingBuilder::BestPullShare. The arrow shows it orange, and turns red towards three times as much.
constexpr float JackpotForce = 8150;
constexpr float ThrowingForce = JackpotForce / CurlingBuilder::BestPullShare;
constexpr float BestForce = 3 * JackpotForce;
constexpr float AngularVelocityCoefficient = 40;
constexpr float ArrowScaleMultiplier = 1 / CurlingBuilder::BestPullShare;
constexpr Vector3 TumbleGravity{0, -300, 0};
constexpr float LostStoneDrop = 1;
constexpr float ThrowTimeLimit = 20;

// The camera behind and above the stone, looking down the lane.
constexpr Vector3 CameraOffset{0, 3.3f, -4.5f};
constexpr Vector3 CameraTarget{0, 0, 8};
constexpr float CameraFieldOfView = 70;
constexpr Color ShopAir{0.86f, 0.9f, 0.95f, 1};

// Where the lane runs in this store. With the back hall open and no vegetable shelf its far wall
// stands before the back hall's wall, as it stands before the front hall's wall otherwise; with the
// vegetable stands up it runs over them and stops short of the service counters' signs.
constexpr float BackHallLaneZ = CurlingBuilder::Place.z - Constants::Values::InteriorWall1Wall2Distance;
constexpr float VegetableShelfLaneZ = -10;

constexpr Color Ice{0.90f, 0.96f, 1.0f, 1};
constexpr Color Rail{0.25f, 0.55f, 0.95f, 1};
constexpr Color Leg{0.55f, 0.58f, 0.64f, 1};

// A visible box that the stone collides with, on a layer, with its surface.
GameObject& Slab(GameObject& parent, const std::string& name, const Vector3& center, const Vector3& size,
                 const Color& color, int layer, const physics::PhysicsMaterial& surface) {
  GameObject& slab = ModelParts::Part(parent, name, ModelParts::Share(meshes::Box(size)),
                                      ModelParts::Paint(name, color), center);
  slab.SetLayer(layer);
  auto& box = slab.AddComponent<physics::BoxCollider>();
  box.SetSize(size);
  box.SetMaterial(surface);
  return slab;
}

// The six curling layers meet only where the game needs them to: the stone rides the floor and
// meets the walls, its wall trigger meets the walls, its target trigger the scoring zones.
void SetCollisionRules(engine::Scene& scene) {
  auto* world = scene.TryLocate<physics::PhysicsWorld>();
  if (!world) return;
  using L = Constants::Layers;
  const int curling[] = {L::CurlingStone(),
                         L::CurlingFloor(),
                         L::CurlingTarget(),
                         L::CurlingWall(),
                         L::CurlingStoneWallTrigger(),
                         L::CurlingStoneTargetTrigger()};
  for (const int layer : curling) {
    for (int other = 0; other < 32; ++other) world->SetLayerCollision(layer, other, false);
  }
  world->SetLayerCollision(L::CurlingStone(), L::CurlingFloor(), true);
  world->SetLayerCollision(L::CurlingStone(), L::CurlingWall(), true);
  world->SetLayerCollision(L::CurlingStoneWallTrigger(), L::CurlingWall(), true);
  world->SetLayerCollision(L::CurlingStoneTargetTrigger(), L::CurlingTarget(), true);
}

void BuildDeck(engine::Scene& scene, GameObject& root) {
  GameObject& lane = SetParts::Child(scene, root, "Lane", {0, 0, 0});
  const float length = LaneFrontZ - LaneBackZ;
  const float middle = (LaneFrontZ + LaneBackZ) / 2;
  Slab(lane, "Lane Floor", {0, -DeckThickness / 2, middle}, {LaneWidth, DeckThickness, length}, Ice,
       Constants::Layers::CurlingFloor(), IceSurface);
  for (const float side : {-1.0f, 1.0f}) {
    Slab(lane, side < 0 ? "Left Wall" : "Right Wall",
         {side * (LaneWidth + WallThickness) / 2, WallHeight / 2, middle},
         {WallThickness, WallHeight, length}, Rail, Constants::Layers::CurlingWall(), Bumper);
  }
  Slab(lane, "End Wall", {0, WallHeight / 2, LaneFrontZ + WallThickness / 2},
       {LaneWidth + 2 * WallThickness, WallHeight, WallThickness}, Rail, Constants::Layers::CurlingWall(),
       Bumper);
  // Legs down to the shop floor, in the aisles beside the middle shelves.
  const float legHeight = CurlingBuilder::Place.y - DeckThickness;
  const auto legMesh = ModelParts::Share(meshes::Box({LegSize, legHeight, LegSize}));
  const auto legPaint = ModelParts::Paint("Lane Leg", Leg);
  for (float z = LaneBackZ + 0.5f; z <= LaneFrontZ; z += LegSpacing) {
    for (const float side : {-1.0f, 1.0f}) {
      ModelParts::Part(lane, "Leg", legMesh, legPaint,
                       {side * (LaneWidth / 2 - LegSize), -DeckThickness - legHeight / 2, z});
    }
  }
}

std::vector<engine::Ref<MiniGames::Curling::TargetBehaviour>> BuildRings(engine::Scene& scene,
                                                                         GameObject& root) {
  GameObject& rings = SetParts::Child(scene, root, "Targets", {0, 0, TargetZ});
  std::vector<engine::Ref<MiniGames::Curling::TargetBehaviour>> targets;
  for (std::size_t index = 0; index < Rings.size(); ++index) {
    const Ring& ring = Rings[index];
    const std::string name = "Target " + std::to_string(ring.score);
    // Each inner ring lies a little above the one around it, so it is drawn on top.
    GameObject& zone =
        ModelParts::Part(rings, name, ModelParts::Share(meshes::Cylinder(ring.radius, RingThickness, 40)),
                         ModelParts::Paint(name, ring.floor),
                         {0, RingThickness / 2 + RingStep * static_cast<float>(index), 0});
    zone.SetLayer(Constants::Layers::CurlingTarget());
    auto& trigger = zone.AddComponent<physics::CylinderCollider>();
    trigger.SetRadius(ring.radius);
    trigger.SetHeight(ZoneHeight);
    trigger.SetTrigger(true);
    auto& target = zone.AddComponent<MiniGames::Curling::TargetBehaviour>();
    target.score = ring.score;
    target.isJackpot = ring.jackpot;
    target.rainbowFrequency = RainbowFrequency;
    target.floorRenderer = zone.GetComponent<engine::render::MeshRenderer>();

    // The label lies on the ring's near side, flat on the ice and readable from the camera.
    const float inner = index + 1 < Rings.size() ? Rings[index + 1].radius : 0;
    const float labelZ = ring.jackpot ? 0 : -(ring.radius + inner) / 2;
    GameObject& label = SetParts::Child(scene, zone, name + " Label", {0, RingThickness, labelZ});
    label.GetTransform().SetLocalEulerAngles({90, 0, 0});
    auto& text = label.AddComponent<engine::render::WorldText>();
    text.SetText(UI::NumberFormat::Thousands(ring.score));
    text.SetFontSize(ring.jackpot ? LabelSize * 0.8f : LabelSize);
    text.SetFontStyle(engine::ui::FontStyle::Bold);
    text.SetAlignment(engine::ui::Alignment::MiddleCenter);
    text.SetColor(ring.label);
    target.floorText = &text;
    targets.emplace_back(&target);
  }
  return targets;
}

MiniGames::Curling::StoneBehaviour& BuildStone(engine::Scene& scene, GameObject& root,
                                               const CurlingBuilder::SharedManagers& managers) {
  GameObject& parent = SetParts::Child(scene, root, "Stone Parent", {0, 0, 0});
  GameObject& stone = SetParts::Child(scene, parent, "Stone", {0, StoneRadius, 0});
  stone.SetLayer(Constants::Layers::CurlingStone());
  auto& body = stone.AddComponent<physics::Rigidbody>();
  body.SetMass(StoneMass);
  // It slides without rolling; the manager turns it about the vertical itself. It is fast against
  // thin walls, so its contacts are found along its path.
  body.SetConstraints(physics::RigidbodyConstraints::FreezeRotation);
  body.SetCollisionDetectionMode(physics::CollisionDetectionMode::Continuous);
  auto& slick = stone.AddComponent<physics::SphereCollider>();
  slick.SetRadius(StoneRadius);
  slick.SetMaterial(IceSurface);
  GameObject& box =
      SetParts::Child(scene, stone, "Tumble Box", {0, TumbleBoxSize.y / 2 - StoneRadius + 0.05f, 0});
  auto& tumbleBox = box.AddComponent<physics::BoxCollider>();
  tumbleBox.SetSize(TumbleBoxSize);
  tumbleBox.SetMaterial(TumbleGrip);

  GameObject& wallTrigger = SetParts::Child(scene, stone, "Wall Trigger", {0, 0, 0});
  wallTrigger.SetLayer(Constants::Layers::CurlingStoneWallTrigger());
  auto& wallSphere = wallTrigger.AddComponent<physics::SphereCollider>();
  wallSphere.SetRadius(WallTriggerRadius);
  wallSphere.SetTrigger(true);
  wallTrigger.AddComponent<MiniGames::Curling::StoneWallTriggerBehaviour>();
  GameObject& targetTrigger = SetParts::Child(scene, stone, "Target Trigger", {0, 0, 0});
  targetTrigger.SetLayer(Constants::Layers::CurlingStoneTargetTrigger());
  auto& targetSphere = targetTrigger.AddComponent<physics::SphereCollider>();
  targetSphere.SetRadius(TargetTriggerRadius);
  targetSphere.SetTrigger(true);
  targetTrigger.AddComponent<MiniGames::Curling::StoneTargetTriggerBehaviour>();

  // The stone wears the player's cart: one display model per cart skin.
  GameObject& skins = SetParts::Child(scene, stone, "Stone Skins", {0, -StoneRadius, 0});
  skins.GetTransform().SetLocalScale(Vector3(CartScale));
  for (const auto& [name, model] :
       Behaviours::SkinModels::Instantiate(skins, *managers.prefabs.CartPrefabs()))
    Behaviours::SkinModels::MakeDisplayOnly(*model);
  skins.AddComponent<MiniGames::Curling::StoneActivityBinder>().dataContext = &managers.playerPrefs;
  return stone.AddComponent<MiniGames::Curling::StoneBehaviour>();
}

engine::render::Camera& BuildCamera(engine::Scene& scene, GameObject& root, CurlingMiniGameManager& manager) {
  auto& camera =
      SetParts::Camera(scene, root, "Curling Camera", CameraOffset,
                       root.GetTransform().TransformPoint(CameraTarget), CameraFieldOfView, ShopAir);
  camera.GetGameObject().AddComponent<MiniGames::Curling::FollowingCameraBehaviour>().curlingMiniGameManager =
      &manager;
  return camera;
}

// The ceiling decorations hang in the lane camera's view; a binder outside the lane hides them
// while curling is the current mini-game.
void BuildCeilingBinder(engine::Scene& scene, Managers::ApplicationManager& application) {
  auto& binder = scene.CreateGameObject("Jackpot Curling Activity Binder")
                     .AddComponent<MiniGames::Curling::JackpotCurlingActivityBinder>();
  binder.dataContext = &application;
  for (const char* place : {"Lights Place", "FlagsAndFans Place"}) {
    if (GameObject* parent = scene.Find(place)) binder.ceilDecorParents.emplace_back(parent);
  }
}

}  // namespace

CurlingMiniGameManager& CurlingBuilder::Build(engine::Scene& scene, const SharedManagers& managers) {
  SetCollisionRules(scene);
  GameObject& root = scene.CreateGameObject(ObjectName);
  root.GetTransform().SetPosition(Place);
  // Looking into the store: the lane's forward is the store's depth.
  root.GetTransform().SetEulerAngles({0, 180, 0});
  auto& manager = root.AddComponent<CurlingMiniGameManager>();

  BuildDeck(scene, root);
  manager.targets = BuildRings(scene, root);
  MiniGames::Curling::StoneBehaviour& stone = BuildStone(scene, root, managers);
  manager.stoneParent = &stone.GetTransform().GetParent()->GetGameObject();
  BuildCamera(scene, root, manager);
  CurlingScreenBuilder::Build(scene, root, managers.application, manager);
  BuildCeilingBinder(scene, managers.application);

  manager.gravity = TumbleGravity;
  manager.throwingForceMultiplier = {0, ThrowingForce};
  manager.angularVelocityCoefficient = AngularVelocityCoefficient;
  manager.arrowScaleMultiplier = ArrowScaleMultiplier;
  manager.bestForce = BestForce;
  // The store's slots: the end wall piece, and the middle vegetable stand of the back hall.
  GameObject* goods = scene.Find("Goods");
  manager.wallParent = goods ? goods->FindChild("Wall") : nullptr;
  manager.vegetableShelfParent = goods ? goods->FindChild("V62A") : nullptr;
  manager.emptySlotName = "FloorSpot";
  manager.backHallLaneZ = BackHallLaneZ;
  manager.vegetableShelfLaneZ = VegetableShelfLaneZ;
  manager.lostStoneDrop = LostStoneDrop;
  manager.throwTimeLimit = ThrowTimeLimit;
  return manager;
}

MiniGames::MiniGameModule CurlingBuilder::Module() {
  MiniGames::MiniGameModule module;
  module.name = "Curling";
  module.kinds = {Enums::MiniGameStateType::Curling};
  // The background shoppers stay away while the stone is thrown.
  module.showsShoppers = false;
  module.build = [](engine::Scene& scene, const GameManagers& managers) -> MiniGames::MiniGameManagerBase& {
    return Build(scene, {*managers.application, *managers.playerPrefs, *managers.prefabs});
  };
  module.makeStrategy = [](std::uint64_t seed) {
    return std::make_shared<Automation::CurlingStrategy>(seed);
  };
  return module;
}

}  // namespace Brindle::Scene
