/*
 * Builds the room where skins are chosen: a wall and floor, a camera, and two groups of stands on
 * one shelf, one stand per skin template. Each stand gets its model, plinth, halo, canvas and
 * button, and stays hidden, as the whole room does, until other code shows it. Work runs from the
 * room down to the stands, then to the screen view, which needs both groups. The components keep
 * the addresses of the shared managers, so those must outlive the room.
 */
#include "game/Scene/SkinStandsBuilder.h"

#include <string>
#include <vector>

#include "engine/core/EulerAngles.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ProceduralTextures.h"
#include "game/Behaviours/SkinModels.h"
#include "game/Behaviours/Skins/SkinSelectionRaycastBehaviour.h"
#include "game/Behaviours/Skins/SkinStandsArrangementBehaviour.h"
#include "game/Behaviours/Skins/SwitchSkinButtonBehaviour.h"
#include "game/DataBinding/HaloActivityBinder.h"
#include "game/DataBinding/SilhouetteMaterialBinder.h"
#include "game/Scene/ModelParts.h"
#include "game/Scene/SkinStandsCanvas.h"
#include "game/Scene/SkinStandsLayout.h"
#include "game/Scene/SkinStandsScreenBuilder.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using Enums::SkinType;
namespace meshes = engine::render::meshes;
namespace textures = engine::render::textures;
namespace layout = SkinStandsLayout;

constexpr Color WallTop{0.99f, 0.86f, 0.62f, 1};
constexpr Color WallBottom{0.98f, 0.72f, 0.52f, 1};
constexpr Color FloorTile{0.95f, 0.93f, 0.88f, 1};
constexpr Color FloorGrout{0.80f, 0.76f, 0.70f, 1};
constexpr Color WoodLight{0.86f, 0.66f, 0.44f, 1};
constexpr Color WoodDark{0.66f, 0.45f, 0.27f, 1};
constexpr Color PlinthTop{0.98f, 0.98f, 1.0f, 1};
constexpr Color HaloGold{1.0f, 0.86f, 0.22f, 1};
constexpr Vector3 WallSize{40, 30, 0.2f};
constexpr float WallCentreHeight = 2;
constexpr engine::Vector2 FloorSize{40, 16};
constexpr float BoardDepth = 1.4f;
// Boards reach a little forward of the stands, and past the last page on either side.
constexpr float BoardForward = 0.2f;
constexpr float BoardOverhang = 2;
constexpr float BackThickness = 0.12f;
// The shelf's back rises above the top row and falls below the bottom one.
constexpr float BackAboveTopRow = 2.1f;
constexpr float BackBelowBottomRow = 0.5f;
constexpr float HaloTubeRadius = 0.05f;
// The ring's inner edge clears the plinth by HaloGap - HaloTubeRadius = 0.01; a gap below the
// tube's radius would sink the ring into the plinth.
constexpr float HaloGap = 0.06f;
// The selection box is as deep as a stand.
constexpr float SelectionDepth = 1.2f;

struct StandParts {
  std::shared_ptr<engine::render::Mesh> plinth;
  std::shared_ptr<engine::render::Material> plinthPaint;
  std::shared_ptr<engine::render::Mesh> halo;
  std::shared_ptr<engine::render::Material> haloPaint;
};

StandParts MakeStandParts(const layout::StandKind& kind) {
  return {ModelParts::Share(meshes::Cylinder(kind.plinthRadius, layout::PlinthHeight, 28)),
          ModelParts::Paint("Plinth", PlinthTop),
          ModelParts::Share(meshes::Torus(kind.plinthRadius + HaloGap, HaloTubeRadius, 32, 8)),
          ModelParts::Paint("Halo", HaloGold)};
}

void AddShape(GameObject& parent, const std::string& name, engine::render::Mesh mesh,
              std::shared_ptr<engine::render::Material> material, const Vector3& localPosition,
              const Vector3& localEuler = {0, 0, 0}) {
  ModelParts::Part(parent, name, ModelParts::Share(std::move(mesh)), material, localPosition, localEuler)
      .GetComponent<engine::render::MeshRenderer>()
      ->SetCastsShadows(false);
}

void BuildRoom(GameObject& room) {
  // A warm wall behind the shelf fills the camera's view, so nothing of the shop shows through.
  auto wall = ModelParts::Paint("SkinRoomWall", {1, 1, 1, 1});
  wall->SetTexture(textures::Stripes(64, 2, WallTop, WallBottom));
  AddShape(room, "Back Wall", meshes::Box(WallSize), wall, {0, WallCentreHeight, layout::WallDepth});
  auto floor = ModelParts::Paint("SkinRoomFloor", {1, 1, 1, 1});
  floor->SetTexture(textures::Tiles(128, 4, FloorTile, FloorGrout));
  floor->SetTextureScale({10, 4});
  AddShape(room, "Floor", meshes::Plane(FloorSize.x, FloorSize.y), floor, {0, layout::FloorHeight, 0});
}

// rows holds heights from the top row down and must not be empty, since front() and back() are
// read without a check. Each height is that of the plinths' tops, so a board's upper face lies
// PlinthHeight below it.
void BuildShelfBoards(GameObject& group, const std::vector<float>& rows, int pages) {
  auto wood = ModelParts::Paint("SkinShelfWood", {1, 1, 1, 1});
  wood->SetTexture(textures::Wood(128, WoodLight, WoodDark));
  wood->SetTextureScale({2, 1});
  // Page 0 is centred on x 0 and the others follow to the right. With 3 pages the boards are 3 *
  // PageWidth + 2 wide and centred at PageWidth, the middle page.
  const float width = layout::PageWidth * static_cast<float>(pages) + BoardOverhang;
  const float centre = layout::PageWidth * static_cast<float>(pages - 1) / 2;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    AddShape(group, "Shelf Board " + std::to_string(row),
             meshes::Box({width, layout::BoardThickness, BoardDepth}), wood,
             {centre, rows[row] - layout::PlinthHeight - layout::BoardThickness / 2, BoardForward});
  }
  const float top = rows.front() + BackAboveTopRow;
  const float bottom = rows.back() - BackBelowBottomRow;
  AddShape(group, "Shelf Back", meshes::Box({width, top - bottom, BackThickness}), wood,
           {centre, (top + bottom) / 2, layout::ShelfBackDepth});
}

// Display models lose the bodies and colliders their templates carry; one box on the model
// catches the selection ray over the model, its plinth and its button.
void MakeSelectable(GameObject& model, const layout::StandKind& kind) {
  // Stripping comes first, so the box added next is not among the colliders taken away.
  Behaviours::SkinModels::MakeDisplayOnly(model);
  auto& collider = model.AddComponent<engine::physics::BoxCollider>();
  const float scale = kind.modelScale;
  // The box sits on the scaled and lifted model, so stand measures are divided by the scale and
  // the lift is taken off the centre. With modelHeight 1, ButtonReach 0.4, modelLift 0.1 and scale
  // 2, the height is 1.4 / 2 = 0.7 and the centre (0.3 - 0.1) / 2 = 0.1; on the stand that spans
  // -0.4 to 1. The model's rotation is left out of the sum.
  collider.SetSize(Vector3(kind.slotWidth, kind.modelHeight + layout::ButtonReach, SelectionDepth) / scale);
  collider.SetCenter(Vector3(0, (kind.modelHeight - layout::ButtonReach) / 2 - kind.modelLift, 0) / scale);
}

// Gives each child of the model that has a MeshRenderer a binder fed from the player's prefs for
// this skin type. The model object itself gets none, and the loop does no descending of its own.
void PaintAsSilhouette(GameObject& model, SkinType type, Managers::PlayerPrefsManager& prefs) {
  for (engine::Transform* part : model.GetTransform().Children()) {
    if (!part->GetGameObject().GetComponent<engine::render::MeshRenderer>()) continue;
    auto& binder = part->GetGameObject().AddComponent<DataBinding::SilhouetteMaterialBinder>();
    binder.dataContext = &prefs;
    binder.skinType = type;
  }
}

void BuildStand(GameObject& group, const engine::Template& skin, const layout::StandKind& kind,
                const StandParts& parts, const SkinStandsBuilder::SharedManagers& managers,
                engine::render::Camera& camera, ScreensWidgets& widgets) {
  engine::Scene& scene = group.GetScene();
  GameObject& stand = scene.CreateGameObject("Stand " + skin.name, &group.GetTransform());
  // Placed and shown by the arrangement once the player's stage table is known.
  stand.SetActive(false);

  // The model comes first: the stand is named by its first child.
  GameObject& model = scene.Instantiate(skin, &stand.GetTransform());
  // The copy carries the skin's own name, the same string the arrangement takes as defaultSkinName
  // for the first skin, so the two can be matched.
  model.SetName(skin.name);
  // Instantiate places the copy in world space; the model stands on its plinth.
  model.GetTransform().SetLocalPosition({0, kind.modelLift, 0});
  model.GetTransform().SetLocalScale(Vector3(kind.modelScale));
  model.GetTransform().SetLocalRotation(engine::EulerToQuaternion(kind.modelEuler));
  MakeSelectable(model, kind);
  PaintAsSilhouette(model, kind.type, managers.playerPrefs);

  // Centred half its height down, so the plinth's top is level with the stand's origin, from which
  // modelLift is measured.
  ModelParts::Part(stand, "Plinth", parts.plinth, parts.plinthPaint, {0, -layout::PlinthHeight / 2, 0});
  // The worn skin's plinth wears a gold ring.
  GameObject& halo =
      ModelParts::Part(stand, "Halo", parts.halo, parts.haloPaint, {0, -layout::PlinthHeight / 2, 0});
  // The binder sits on the stand and not on the halo, so hiding the halo does not make its binder
  // inactive as well.
  auto& haloBinder = stand.AddComponent<DataBinding::HaloActivityBinder>();
  haloBinder.dataContext = &managers.playerPrefs;
  haloBinder.skinType = kind.type;
  haloBinder.halo = &halo;
  haloBinder.target = &model;

  SkinStandsCanvas::Build(widgets, stand, kind, camera);
  auto& button = stand.AddComponent<Behaviours::Skins::SwitchSkinButtonBehaviour>();
  button.skinType = kind.type;
  button.playerPrefsManager = &managers.playerPrefs;
  button.skinPossessionManager = &managers.skins;
  button.masterDataManager = &managers.masterData;
}

GameObject& BuildStands(GameObject& shelf, const std::string& name,
                        const std::vector<engine::Template>& skins, const layout::StandKind& kind,
                        const SkinStandsBuilder::SharedManagers& managers, engine::render::Camera& camera,
                        ScreensWidgets& widgets) {
  GameObject& group = shelf.GetScene().CreateGameObject(name, &shelf.GetTransform());
  const StandParts parts = MakeStandParts(kind);
  // Rounds up: if a page held 6, 8 skins would give (8 + 5) / 6 = 2 pages, and no skins give 0.
  // PerPage() must not return 0.
  const int pages = (static_cast<int>(skins.size()) + kind.PerPage() - 1) / kind.PerPage();
  BuildShelfBoards(group, kind.rows, pages);
  auto& arrangement = group.AddComponent<Behaviours::Skins::SkinStandsArrangementBehaviour>();
  arrangement.masterDataManager = &managers.masterData;
  arrangement.skinType = kind.type;
  // The first template is the default skin.
  if (!skins.empty()) arrangement.defaultSkinName = skins.front().name;
  for (std::size_t index = 0; index < skins.size(); ++index) {
    // Slots and stands grow together, so slot i belongs to the i-th stand. The boards and back are
    // already children of the group, so a stand's child index is not its slot index.
    arrangement.slots.push_back(layout::SlotPosition(kind, static_cast<int>(index)));
    BuildStand(group, skins[index], kind, parts, managers, camera, widgets);
  }
  return group;
}

engine::render::Camera& BuildCamera(GameObject& room) {
  GameObject& object = room.GetScene().CreateGameObject("Change Skin Camera", &room.GetTransform());
  object.GetTransform().SetLocalPosition(layout::CameraPosition);
  // The target is one unit ahead along world z from wherever the camera stands, so it looks level
  // along that axis; the position must be set first.
  object.GetTransform().LookAt(object.GetTransform().GetPosition() + Vector3(0, 0, 1));
  auto& camera = object.AddComponent<engine::render::Camera>();
  camera.SetFieldOfView(layout::CameraFieldOfView);
  // Drawn over the shop's camera, which stays on behind the room.
  camera.SetDepth(layout::CameraDepth);
  return camera;
}

}  // namespace

SkinScreen SkinStandsBuilder::Build(engine::Scene& scene, const SharedManagers& managers) {
  SkinScreen screen;
  GameObject& room = scene.CreateGameObject("Change Skin Objects");
  room.GetTransform().SetPosition(layout::RoomOrigin);
  screen.changeSkinObjects = &room;
  BuildRoom(room);
  engine::render::Camera& camera = BuildCamera(room);
  screen.changeSkinCamera = &camera;

  GameObject& shelf = scene.CreateGameObject("Shelf", &room.GetTransform());
  screen.shelf = &shelf;
  // One stand per template, in the authored order: the default skin first, later rewards after it.
  ScreensWidgets widgets(scene);
  GameObject& scanners = BuildStands(shelf, "Scanner Stands", managers.prefabs.scannerPrefabs,
                                     layout::Scanners(), managers, camera, widgets);
  GameObject& carts = BuildStands(shelf, "Cart Stands", managers.prefabs.cartPrefabs, layout::Carts(),
                                  managers, camera, widgets);

  // Set on the room, so it is inactive whenever the room is. It gets the same camera that shows
  // the stands, so picking and drawing share one view.
  auto& selection = room.AddComponent<Behaviours::Skins::SkinSelectionRaycastBehaviour>();
  selection.applicationManager = &managers.application;
  selection.playerPrefsManager = &managers.playerPrefs;
  selection.skinPossessionManager = &managers.skins;
  selection.audioManager = &managers.audio;
  selection.changeSkinCamera = &camera;

  screen.view = &SkinStandsScreenBuilder::Build(scene, {managers.mainViewModel, managers.audio}, shelf,
                                                scanners, carts);
  // Hidden until the flow opens the skin screen.
  room.SetActive(false);
  // The application manager gets the room as well as the caller, so either can switch it on; both
  // hold plain pointers and own nothing.
  managers.application.changeSkinObjects = &room;
  return screen;
}

}  // namespace Brindle::Scene
