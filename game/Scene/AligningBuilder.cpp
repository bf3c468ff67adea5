/*
 * Builds the set of a mini-game in which goods stand in a grid on a wall and the crooked ones are
 * tapped. Build makes one root object with the manager on it, hangs camera, lamp, wall, confetti
 * and screen under it, and fills the manager's public fields with what it needs. Slots and goods
 * are not made here: the manager gets templates, recipes that furnish an object when they are run.
 * Module wraps Build, the parameter check and the bot's strategy into one table entry.
 */
#include "game/Scene/AligningBuilder.h"

#include <memory>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObjects.h"
#include "game/Automation/AligningStrategy.h"
#include "game/MiniGames/Aligning/AligningGrid.h"
#include "game/Scene/ContinuePanelBuilder.h"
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
using MiniGames::Aligning::AligningItemBehaviour;
using MiniGames::Aligning::AligningMiniGameManager;
using MiniGames::Aligning::AligningSlotBehaviour;
namespace meshes = engine::render::meshes;
namespace textures = engine::render::textures;

// Straight in front of the wall, the grid filling the middle of a portrait screen.
constexpr Vector3 GridCenter{0, 6, 0};
// At the grid centre's height and x, so the view runs straight along +z; if GridCenter moves, this
// has to move with it.
constexpr Vector3 CameraPosition{0, 6, -14};
constexpr float CameraFieldOfView = 60;
constexpr Color RoomAir{0.93f, 0.9f, 0.84f, 1};
// A direction, not a place: Build adds it to the lamp's position to get the point to look at.
// Positive z points into the wall.
constexpr Vector3 LampDirection{0.25f, -0.5f, 0.8f};
constexpr float LampIntensity = 0.9f;

// Width and height the grid fills, room left above for the hearts and below for the hint.
constexpr engine::Vector2 BoundSize{7.6f, 10.4f};
constexpr Vector3 WallSize{30, 24, 0.4f};
// The board is centred here and the wall 0.6 further back. With the thicknesses that gives, from
// the front: tile 0.7 to 0.8 for a slot at z 0, board 1.05 to 1.35, wall 1.6 to 2.0, so no two
// faces share a plane.
constexpr float WallZ = 1.2f;
constexpr Color WallPaint{0.98f, 0.92f, 0.8f, 1};
constexpr Color WallStripe{0.95f, 0.86f, 0.7f, 1};
constexpr Vector3 BoardSize{BoundSize.x + 1, BoundSize.y + 1, 0.3f};
constexpr Color BoardWood{0.55f, 0.36f, 0.22f, 1};

// A display place: a pale tile behind the good and the sphere that takes the taps. The sphere sits
// low in the place, so a tilted good leans on it as on its foot.
constexpr Vector3 TileSize{1.3f, 1.55f, 0.1f};
constexpr float TileDepth = 0.75f;
constexpr Color TileCream{0.99f, 0.98f, 0.94f, 1};
// With TapCenter the sphere spans y -1.15 to 0.25, while the tile spans -0.775 to 0.775.
constexpr float TapRadius = 0.7f;
constexpr Vector3 TapCenter{0, -0.45f, 0};

// Shelf goods shown large; their labels face the camera.
constexpr float GoodsScale = 5.5f;
constexpr Vector3 StraightTurn{0, 180, 0};

// At 120 particles a second living 2.5 s about 300 are in the air at once, under the cap of 400.
constexpr engine::render::ParticleSettings Confetti{
    .lifetime = 2.5f,
    .speed = 7,
    .spreadDegrees = 60,
    .size = 0.25f,
    .gravity = 4,
    .emissionRate = 120,
    .maxParticles = 400,
    .color = {1, 0.45f, 0.6f, 1},
};

constexpr float HintFontSize = 52;

// Mesh and paint are made once here and captured, so the slots made from the template share them
// instead of building their own.
engine::Template SlotTemplate() {
  auto tile = ModelParts::Share(meshes::RoundedBox(TileSize, 0.12f));
  auto cream = ModelParts::Paint("Display Tile", TileCream);
  return {"Display Slot", [tile, cream](GameObject& root) {
            auto& sphere = root.AddComponent<engine::physics::SphereCollider>();
            sphere.SetRadius(TapRadius);
            sphere.SetCenter(TapCenter);
            root.AddComponent<AligningSlotBehaviour>();
            ModelParts::Part(root, "Tile", tile, cream, {0, 0, TileDepth});
          }};
}

// Wraps each shelf good in a second template of the same name, which runs the good's own recipe
// and then turns the result from a physics object into a display piece.
std::vector<engine::Template> ItemPrefabs() {
  std::vector<engine::Template> prefabs;
  for (engine::Template goods : GoodsTemplates::Build()) {
    prefabs.push_back({goods.name, [goods](GameObject& root) {
                         // Has to come first: the steps below look for the colliders and the body
                         // that this recipe adds.
                         goods.build(root);
                         // Display goods stand still and take no taps: the slot's sphere does.
                         for (auto* collider : root.GetComponentsInChildren<engine::physics::Collider>(true))
                           collider->SetEnabled(false);
                         if (auto* body = root.GetComponent<engine::physics::Rigidbody>())
                           body->SetEnabled(false);
                         root.GetTransform().SetLocalScale({GoodsScale, GoodsScale, GoodsScale});
                         auto& good = root.AddComponent<AligningItemBehaviour>();
                         good.rotationOffset = StraightTurn;
                       }});
  }
  return prefabs;
}

void BuildWall(GameObject& root) {
  auto paint = ModelParts::Paint("Display Wall", {1, 1, 1, 1});
  paint->SetTexture(textures::Stripes(64, 8, WallPaint, WallStripe));
  paint->SetTextureScale({6, 1});
  ModelParts::Part(root, "Wall", ModelParts::Share(meshes::Box(WallSize)), paint,
                   {0, WallSize.y / 2, WallZ + 0.6f});
  ModelParts::Part(root, "Display Board", ModelParts::Share(meshes::RoundedBox(BoardSize, 0.2f)),
                   ModelParts::Paint("Display Board", BoardWood), GridCenter + Vector3(0, 0, WallZ));
}

void BuildScreen(engine::Scene& scene, GameObject& root, Managers::AudioManager& audio,
                 AligningMiniGameManager& manager) {
  ScreensWidgets widgets(scene);
  GameObject& screen = engine::ui::CreateUiObject(scene, "AligningView", &root.GetTransform());
  screen.AddComponent<engine::ui::Canvas>();
  auto& hint =
      widgets.Label(screen, "Hint", {{0.5f, 0}, {0, 330}, {1000, 80}}, "TAP THE CROOKED ONES!", HintFontSize);
  // The manager's finger field gets the hint label's object, so what it does with the finger
  // happens to the text.
  manager.animationFinger = &hint.GetGameObject();
  ContinuePanelBuilder::Build(scene, screen, manager, &audio);
}

}  // namespace

AligningMiniGameManager& AligningBuilder::Build(engine::Scene& scene, Managers::AudioManager& audio,
                                                const Vector3& position) {
  GameObject& root = scene.CreateGameObject(ObjectName);
  root.GetTransform().SetPosition(position);
  auto& manager = root.AddComponent<AligningMiniGameManager>();

  // Only the target has position added: CameraPosition counts from the root, the point to look at
  // from the scene's origin.
  SetParts::Camera(scene, root, "Aligning Camera", CameraPosition, position + GridCenter, CameraFieldOfView,
                   RoomAir);
  GameObject& lamp = SetParts::Child(scene, root, "Wall Lamp", {0, 0, 0});
  // Aiming at a point relative to the lamp itself keeps the light's direction the same wherever
  // the set is placed.
  lamp.GetTransform().LookAt(lamp.GetTransform().GetPosition() + LampDirection);
  lamp.AddComponent<engine::render::Light>().SetIntensity(LampIntensity);

  BuildWall(root);
  manager.slotsParent = &SetParts::Child(scene, root, SlotsName, GridCenter);
  manager.slotsBoundSize = BoundSize;
  manager.slotPrefab = SlotTemplate();
  manager.itemPrefabs = ItemPrefabs();
  GameObject& confetti =
      SetParts::Child(scene, root, "Confetti", GridCenter + Vector3(0, BoundSize.y / 2, -1));
  // Started and then switched off with its object, so the manager receives confetti that has been
  // told to play but is inactive.
  confetti.AddComponent<engine::render::ParticleSystem>(Confetti).Play();
  confetti.SetActive(false);
  manager.confetti = &confetti;
  BuildScreen(scene, root, audio, manager);
  return manager;
}

MiniGames::MiniGameModule AligningBuilder::Module() {
  MiniGames::MiniGameModule module;
  module.name = "Aligning";
  module.kinds = {Enums::MiniGameStateType::Aligning};
  // Leaves position at its default, Place. The audio pointer is dereferenced, so it must be set by
  // then.
  module.build = [](engine::Scene& scene, const GameManagers& managers) -> MiniGames::MiniGameManagerBase& {
    return Build(scene, *managers.audio);
  };
  module.checkParameters = [](Enums::MiniGameStateType, const std::string& parameters) {
    return MiniGames::Aligning::AligningGrid::ParametersProblem(parameters);
  };
  module.makeStrategy = [](std::uint64_t) { return std::make_shared<Automation::AligningStrategy>(); };
  return module;
}

}  // namespace Brindle::Scene
