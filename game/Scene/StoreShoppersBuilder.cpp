#include "game/Scene/StoreShoppersBuilder.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Behaviours/Customers/CustomerSpawnerBehaviour.h"
#include "game/Constants/CustomLayers.h"
#include "game/MiniGames/Scanning/DespawnArea.h"
#include "game/Scene/CheckoutCustomersBuilder.h"
#include "game/Scene/StoreLayout.h"

namespace Brindle::Scene {

namespace {

using engine::Vector3;

// Two cross aisles between the gondola rows, seen from the till over and between the shelves; the
// shoppers walk from one side wall to the other.
constexpr float NearAisleZ = (StoreLayout::GondolaRowZ[0] + StoreLayout::GondolaRowZ[1]) / 2;
constexpr float FarAisleZ = (StoreLayout::GondolaRowZ[2] + StoreLayout::GondolaRowZ[3]) / 2;
constexpr float WalkEndX = StoreLayout::InnerWidth / 2 - 0.8f;
constexpr float Deviation = 4;
// A shopper starts up to 1 to either side of the aisle, turned up to Deviation degrees, and drifts
// up to 16.4 × tan 4° ≈ 1.15 further over the walk: the exit spans all of that, so none walks on
// past it for ever, and stops well short of the other aisle.
constexpr Vector3 ExitSize{0.6f, 2.0f, 5.4f};
constexpr float IntervalMin = 3;
constexpr float IntervalMax = 7;

// Shoppers meet only the despawn areas: nothing of any stage, and no other shopper.
void SetCollisionRules(engine::Scene& scene) {
  auto* physics = scene.TryLocate<engine::physics::PhysicsWorld>();
  if (!physics) return;
  // Fixed indices: the store may be built before the layer names are registered.
  const int human = Constants::CustomLayers::IndexOf("Human");
  const int despawn = Constants::CustomLayers::IndexOf("DespawnArea");
  constexpr int LayerCount = 32;
  for (int layer = 0; layer < LayerCount; ++layer) {
    if (layer != despawn) physics->SetLayerCollision(human, layer, false);
  }
}

void Walk(engine::Scene& scene, engine::GameObject& store, Managers::ApplicationManager& application,
          const char* name, const Vector3& from, const Vector3& to) {
  engine::GameObject& spawner =
      scene.CreateGameObject(std::string(name) + " Shoppers", &store.GetTransform());
  spawner.GetTransform().SetPosition(from);
  spawner.GetTransform().LookAt(to);
  auto& behaviour = spawner.AddComponent<Behaviours::CustomerSpawnerBehaviour>();
  behaviour.applicationManager = &application;
  behaviour.characters = CheckoutCustomersBuilder::ShopperTemplates();
  behaviour.fAnim = std::make_shared<const Behaviours::ShopperAnimationController>(
      Behaviours::ShopperAnimationController{0.9f, 1.8f, 0.04f, 4});
  behaviour.mAnim = std::make_shared<const Behaviours::ShopperAnimationController>(
      Behaviours::ShopperAnimationController{1.2f, 2.2f, 0.05f, 3});
  behaviour.deviation = Deviation;
  behaviour.intervalMin = IntervalMin;
  behaviour.intervalMax = IntervalMax;

  engine::GameObject& exit = scene.CreateGameObject(std::string(name) + " Exit", &store.GetTransform());
  exit.GetTransform().SetPosition(to + Vector3(0, ExitSize.y / 2, 0));
  exit.SetLayer(Constants::CustomLayers::IndexOf("DespawnArea"));
  auto& box = exit.AddComponent<engine::physics::BoxCollider>();
  box.SetSize(ExitSize);
  box.SetTrigger(true);
  exit.AddComponent<MiniGames::Scanning::DespawnArea>();
}

}  // namespace

void StoreShoppersBuilder::Build(engine::Scene& scene, engine::GameObject& store,
                                 Managers::ApplicationManager* application) {
  // The shoppers follow the flow's scene state; a store built without the flow has none.
  if (!application) return;
  SetCollisionRules(scene);
  Walk(scene, store, *application, "Near Aisle", {-WalkEndX, 0, NearAisleZ}, {WalkEndX, 0, NearAisleZ});
  Walk(scene, store, *application, "Far Aisle", {WalkEndX, 0, FarAisleZ}, {-WalkEndX, 0, FarAisleZ});
}

}  // namespace Brindle::Scene
