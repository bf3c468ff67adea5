/*
 * Assembles the supermarket and returns pointers to the pieces the rest of the scene needs. Build
 * makes the interior camera first, then the shell, the sun and the three upgrade behaviours, and
 * ends with the shoppers; the behaviours are tied to the shared managers and to that camera as
 * they are created. TemplateNames and ApplyLighting need no built store: one collects template and
 * material names, the other writes ambient colours into the settings it is given.
 */
#include "game/Scene/StoreBuilder.h"

#include <string>
#include <string_view>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "game/Scene/InteriorDecorTemplates.h"
#include "game/Scene/InteriorMaterials.h"
#include "game/Scene/InteriorShelfTemplates.h"
#include "game/Scene/StoreLayout.h"
#include "game/Scene/StorePlaces.h"
#include "game/Scene/StoreShell.h"
#include "game/Scene/StoreShoppersBuilder.h"
#include "game/Schemas/DecorUpdationMasterDataSchema.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr Color ClearColor{0.70f, 0.84f, 0.96f, 1};
// The light stays at the origin, so this point doubles as its direction: down, a little to +x, and
// towards -z, from the entrance into the depth.
constexpr Vector3 SunTarget{0.45f, -1, -0.55f};
constexpr float SunIntensity = 0.75f;
constexpr Color AmbientSky{0.86f, 0.86f, 0.90f, 1};
constexpr Color AmbientEquator{0.74f, 0.72f, 0.70f, 1};
constexpr Color AmbientGround{0.80f, 0.78f, 0.76f, 1};

// The camera draws over the main camera while the interior screen shows it.
constexpr int InteriorCameraDepth = 1;
// The upgrade rows cover the lower part of the screen; above them a drag turns the camera.
constexpr Vector2 TouchAreaAnchorMin{0, 0.42f};
constexpr Vector2 TouchAreaAnchorMax{1, 1};

// The start view must lie within these limits: the field of view begins at 80, between 35 and 90,
// and the aim from CameraPosition to CameraTarget falls 5.7 over 9.4, about 31 degrees down,
// between -8 and 55.
void AuthorCamera(Behaviours::ControllableCameraBehaviour& camera) {
  camera.leftmostRotationY = -35;
  camera.rightmostRotationY = 35;
  camera.topmostRotationX = -8;
  camera.bottommostRotationX = 55;
  camera.rotationSensitivity = 60;
  camera.rotationInertiaDecay = 0.9f;
  camera.sensitivityCriterionFOV = StoreLayout::CameraFieldOfView;
  camera.minFOV = 35;
  camera.maxFOV = 90;
  camera.zoomPinchSensitivity = 0.1f;
  camera.automaticShakeSpeed = 2;
  camera.automaticShakeCooldownTime = 5;
}

void BuildInteriorCamera(engine::Scene& scene, StoreParts& parts) {
  engine::GameObject& group = scene.CreateGameObject("Interior Updation Objects");
  parts.interiorUpdationObjects = &group;
  // The rig turns the camera to face into the store, so its own yaw stays near 0 within the bounds.
  engine::GameObject& rig = scene.CreateGameObject("Interior Camera Rig", &group.GetTransform());
  rig.GetTransform().SetPosition(StoreLayout::CameraPosition);
  rig.GetTransform().SetEulerAngles({0, 180, 0});
  engine::GameObject& cameraObject = scene.CreateGameObject("Interior Camera", &rig.GetTransform());
  // LookAt works from the camera's world position, which comes from the rig, so the rig has to be
  // placed first. Position and target share x = 0, so only pitch is left for the camera's own
  // rotation.
  cameraObject.GetTransform().LookAt(StoreLayout::CameraTarget);
  parts.interiorCamera = &cameraObject.AddComponent<engine::render::Camera>();
  parts.interiorCamera->SetFieldOfView(StoreLayout::CameraFieldOfView);
  parts.interiorCamera->SetClearColor(ClearColor);
  parts.interiorCamera->SetDepth(InteriorCameraDepth);
  parts.interiorCameraBehaviour = &cameraObject.AddComponent<Behaviours::ControllableCameraBehaviour>();
  parts.interiorCameraBehaviour->targetCamera = parts.interiorCamera;
  AuthorCamera(*parts.interiorCameraBehaviour);

  engine::GameObject& canvas =
      engine::ui::CreateUiObject(scene, "Interior Touch Canvas", &group.GetTransform());
  canvas.AddComponent<engine::ui::Canvas>();
  auto& area = *engine::ui::CreateUiObject(scene, "Camera Touch Area", &canvas.GetTransform())
                    .GetComponent<engine::ui::RectTransform>();
  area.SetAnchors(TouchAreaAnchorMin, TouchAreaAnchorMax);
  // Zero offsets make the area match its anchors exactly: full width and the top 58% of the
  // canvas.
  area.SetOffsetMin({0, 0});
  area.SetOffsetMax({0, 0});
  parts.interiorCameraBehaviour->touchableAreaRects = {&area};
}

// A template because it relies only on the three field names that the wallpaper, goods and decor
// behaviours share. It copies the camera pointer held in parts at that moment, so
// BuildInteriorCamera must have run.
template <class Behaviour>
void Wire(Behaviour& behaviour, const StoreBuilder::SharedManagers& managers, StoreParts& parts) {
  behaviour.masterDataManager = &managers.masterData;
  behaviour.interiorUpdationLevelManager = &managers.interior;
  behaviour.interiorUpdationCamera = parts.interiorCameraBehaviour;
}

}  // namespace

StoreParts StoreBuilder::Build(engine::Scene& scene, const SharedManagers& managers) {
  StoreParts parts;
  parts.store = &scene.CreateGameObject("Store");
  BuildInteriorCamera(scene, parts);
  StoreShell::Build(scene, *parts.store);

  engine::GameObject& sun = scene.CreateGameObject("Main Light", &parts.store->GetTransform());
  sun.GetTransform().LookAt(SunTarget);
  parts.mainLight = &sun.AddComponent<engine::render::Light>();
  parts.mainLight->SetIntensity(SunIntensity);

  engine::GameObject& wallpaper = scene.CreateGameObject("Wallpaper", &parts.store->GetTransform());
  parts.wallpaper = &wallpaper.AddComponent<Behaviours::WallpaperUpdationBehaviour>();
  Wire(*parts.wallpaper, managers, parts);

  engine::GameObject& goods = scene.CreateGameObject("Goods", &parts.store->GetTransform());
  StorePlaces::BuildShelfSlots(scene, goods);
  parts.goods = &goods.AddComponent<Behaviours::GoodsUpdationBehaviour>();
  parts.goods->shelfPrefabs = InteriorShelfTemplates::Build();
  Wire(*parts.goods, managers, parts);

  engine::GameObject& decor = scene.CreateGameObject("Decor", &parts.store->GetTransform());
  // The behaviour must exist before its places, because BuildDecorPlaces fills its fields and
  // parents the places to its object.
  parts.decor = &decor.AddComponent<Behaviours::DecorUpdationBehaviour>();
  StorePlaces::BuildDecorPlaces(scene, *parts.decor);
  Wire(*parts.decor, managers, parts);
  StoreShoppersBuilder::Build(scene, *parts.store, managers.application);
  return parts;
}

Schemas::InteriorTemplateNames StoreBuilder::TemplateNames() {
  std::map<std::string, std::vector<engine::Template>, std::less<>> decor;
  // One entry per table column, keyed by the column's name, which is also the key
  // InteriorDecorTemplates::Of takes. If a name came twice, emplace would keep the first entry.
  for (const auto& column : Schemas::DecorUpdationMasterDataSchema::Columns) {
    decor.emplace(std::string(column.Name), InteriorDecorTemplates::Of(column.Name));
  }
  return Schemas::InteriorTemplateNames::Of(
      decor, InteriorShelfTemplates::Build(), InteriorMaterials::WallNames(), InteriorMaterials::FloorNames(),
      InteriorMaterials::CeilingNames(), InteriorMaterials::ShelfNames());
}

void StoreBuilder::ApplyLighting(engine::render::RenderSettings& settings) {
  settings.ambientSource = engine::render::AmbientSource::Gradient;
  settings.skyColor = AmbientSky;
  settings.equatorColor = AmbientEquator;
  settings.groundColor = AmbientGround;
}

}  // namespace Brindle::Scene
