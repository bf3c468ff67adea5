#include "game/Scene/GameSceneBuilder.h"

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/EulerAngles.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ProceduralTextures.h"
#include "game/Constants/CustomLayers.h"
#include "game/Scene/ManagersBuilder.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::Vector3;
namespace meshes = engine::render::meshes;
namespace textures = engine::render::textures;

// A small stand-in checkout so rendered frames show a real picture until the supermarket is built.
constexpr Vector3 CameraPosition{0, 4.6f, -5.2f};
constexpr Vector3 CameraTarget{0, 1.1f, 0.8f};
constexpr float CameraFieldOfView = 60;
constexpr Color SkyBlue{0.70f, 0.84f, 0.96f, 1};
constexpr Vector3 SunTarget{0.55f, -1, 0.35f};
constexpr float SunIntensity = 0.85f;
constexpr Color AmbientSky{0.62f, 0.66f, 0.74f, 1};
constexpr Color AmbientEquator{0.50f, 0.48f, 0.46f, 1};
constexpr Color AmbientGround{0.30f, 0.27f, 0.24f, 1};

constexpr Vector3 FloorSize{14, 0, 18};
constexpr Color FloorTile{0.93f, 0.91f, 0.86f, 1};
constexpr Color FloorGrout{0.70f, 0.68f, 0.64f, 1};
constexpr Vector3 CounterPosition{0, 0.5f, 1.2f};
constexpr Vector3 CounterSize{4.4f, 1, 1.6f};
constexpr Color WoodLight{0.80f, 0.60f, 0.38f, 1};
constexpr Color WoodDark{0.55f, 0.36f, 0.20f, 1};
constexpr Vector3 BeltPosition{0, 1.06f, 1.2f};
constexpr Vector3 BeltSize{4, 0.12f, 1};
constexpr Color BeltDark{0.16f, 0.17f, 0.19f, 1};
constexpr Color BeltLight{0.28f, 0.29f, 0.32f, 1};
constexpr int BeltStripes = 8;
constexpr int GoodsOnBelt = 5;
constexpr float GoodsDisplayScale = 4.5f;

engine::render::MeshRenderer& AddShape(engine::Scene& scene, const std::string& name,
                                       engine::render::Mesh mesh,
                                       std::shared_ptr<engine::render::Material> material,
                                       const Vector3& position, const Vector3& eulerDegrees = {}) {
  auto& object = scene.CreateGameObject(name);
  object.GetTransform().SetPosition(position);
  object.GetTransform().SetEulerAngles(eulerDegrees);
  return object.AddComponent<engine::render::MeshRenderer>(
      std::make_shared<engine::render::Mesh>(std::move(mesh)), std::vector{std::move(material)});
}

std::shared_ptr<engine::render::Material> Paint(const std::string& name, const Color& color,
                                                std::shared_ptr<engine::render::Texture> texture = nullptr) {
  auto material = std::make_shared<engine::render::Material>(name, color);
  material->SetTexture(std::move(texture));
  return material;
}

void BuildLightAndCamera(engine::app::Application& application) {
  engine::Scene& scene = application.GetScene();
  auto& camera = scene.CreateGameObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.GetTransform().SetPosition(CameraPosition);
  camera.GetTransform().LookAt(CameraTarget);
  auto& lens = camera.AddComponent<engine::render::Camera>();
  lens.SetFieldOfView(CameraFieldOfView);
  lens.SetClearColor(SkyBlue);

  auto& sun = scene.CreateGameObject("Directional Light");
  sun.GetTransform().LookAt(SunTarget);
  sun.AddComponent<engine::render::Light>().SetIntensity(SunIntensity);

  engine::render::RenderSettings& settings = application.GetRenderSystem().Settings();
  settings.ambientSource = engine::render::AmbientSource::Gradient;
  settings.skyColor = AmbientSky;
  settings.equatorColor = AmbientEquator;
  settings.groundColor = AmbientGround;
  settings.shadows = true;
}

void BuildCheckout(engine::Scene& scene, Managers::PrefabsManager& prefabs) {
  auto floor = Paint("Floor", {1, 1, 1, 1}, textures::Tiles(128, 4, FloorTile, FloorGrout));
  floor->SetTextureScale({4, 5});
  AddShape(scene, "Floor", meshes::Plane(FloorSize.x, FloorSize.z), floor, {0, 0, 0});
  AddShape(scene, "Counter", meshes::RoundedBox(CounterSize, 0.08f),
           Paint("Counter", {1, 1, 1, 1}, textures::Wood(128, WoodLight, WoodDark)), CounterPosition);
  AddShape(scene, "Conveyor Belt", meshes::Box(BeltSize),
           Paint("Belt", {1, 1, 1, 1}, textures::Stripes(64, BeltStripes, BeltDark, BeltLight)),
           BeltPosition);

  // The first stage's goods wait on the belt, shown larger than life, barcodes towards the till.
  const float onBelt = BeltPosition.y + BeltSize.y / 2;
  for (int index = 0; index < GoodsOnBelt; ++index) {
    const engine::Template& goods = prefabs.GetRandomPrefab(1, index);
    const float x =
        BeltPosition.x - BeltSize.x / 2 + BeltSize.x * (static_cast<float>(index) + 0.5f) / GoodsOnBelt;
    engine::GameObject& item = scene.Instantiate(goods, nullptr, {x, onBelt, BeltPosition.z},
                                                 engine::EulerToQuaternion({0, 180, 0}));
    item.GetTransform().SetLocalScale(Vector3(GoodsDisplayScale));
    // Templates are centred on their body; stand each on the belt.
    const auto* body = item.FindChild("Body")->GetComponent<engine::render::MeshRenderer>();
    item.GetTransform().Translate({0, -body->GetMesh()->GetBounds().min.y * GoodsDisplayScale, 0});
  }
}

}  // namespace

void GameSceneBuilder::Build(engine::app::Application& application) {
  // Layer names first: the game caches every layer index on its first lookup.
  Constants::CustomLayers::Register();
  engine::Scene& scene = application.GetScene();
  scene.BuildDeferred([&] {
    const GameManagers managers =
        ManagersBuilder::Build(scene, application.Options().dataDirectory, application.Options().appVersion);
    BuildLightAndCamera(application);
    BuildCheckout(scene, *managers.prefabs);
  });
}

}  // namespace Brindle::Scene
