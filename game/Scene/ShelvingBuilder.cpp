#include "game/Scene/ShelvingBuilder.h"

#include <string>
#include <vector>

#include "engine/render/PrimitiveMeshes.h"
#include "game/Scene/ModelParts.h"
#include "game/Scene/SetParts.h"
#include "game/Scene/SortingBoardParts.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using MiniGames::Shelving::ShelvingMiniGameManager;
namespace meshes = engine::render::meshes;

constexpr Vector3 SetFacing{0, 180, 0};

// Standing in the aisle, facing the shelf unit square on.
constexpr Vector3 CameraPosition{0, 1.6f, -4.8f};
constexpr Vector3 CameraTarget{0, 1.45f, 0};
constexpr float CameraFieldOfView = 58;
constexpr Color AisleAir{0.86f, 0.9f, 0.95f, 1};

constexpr float UnitWidth = 2.1f;
constexpr float UnitDepth = 0.5f;
constexpr float UnitHeight = 3.4f;
constexpr float PanelThickness = 0.06f;
// The top faces of the four shelf boards, bottom shelf first.
constexpr float ShelfTops[] = {0.35f, 1.15f, 1.95f, 2.75f};
constexpr float BoardThickness = 0.06f;
constexpr float PlacePitch = 0.68f;
constexpr float PriceStripHeight = 0.09f;
// A place's good stands within its share of the shelf, below the next board.
constexpr Vector3 GoodsFit{0.5f, 0.62f, 0.4f};
constexpr Vector3 PlaceSize{PlacePitch, 0.72f, UnitDepth};

// In front of the bottom shelf, between it and the foot of the screen.
constexpr Vector3 HandPosition{0, 0, -1.0f};
constexpr Vector3 FingertipAbove{0.06f, 0.5f, -0.32f};
// On the shelf's right-hand upright, just above the board.
constexpr Vector3 CheckMarkOffset{UnitWidth / 2 + 0.04f, 0.05f, -0.4f};
constexpr Vector3 ConfettiPosition{0, 0.2f, -0.8f};

constexpr float BackWallZ = 1.2f;

constexpr Color ShelfWhite{0.94f, 0.94f, 0.92f, 1};
constexpr Color ShelfBack{0.42f, 0.55f, 0.72f, 1};
constexpr Color PriceStrip{1.0f, 0.86f, 0.3f, 1};
constexpr Color FloorTile{0.9f, 0.9f, 0.86f, 1};
constexpr Color FloorGrout{0.78f, 0.78f, 0.74f, 1};
constexpr Color WallPaint{0.95f, 0.9f, 0.8f, 1};

// Bottles, a can and boxes of different main colours, so any three drawn read apart at a glance.
const std::vector<std::string> GoodsNames = {"WaterBottle", "SodaBottle", "OilBottle",
                                             "SodaCan",     "MilkCarton", "PastaBox"};

// The unit: two uprights, a back panel, a top, and a board with a price strip per shelf.
void BuildUnit(GameObject& root) {
  GameObject& unit = SetParts::Child(root.GetScene(), root, "Shelf Unit", {0, 0, 0});
  const auto white = ModelParts::Paint("Shelf White", ShelfWhite);
  const auto upright = ModelParts::Share(meshes::Box({PanelThickness, UnitHeight, UnitDepth}));
  for (const float side : {-1.0f, 1.0f}) {
    ModelParts::Part(unit, side < 0 ? "Left Upright" : "Right Upright", upright, white,
                     {side * (UnitWidth / 2 + PanelThickness / 2), UnitHeight / 2, 0});
  }
  ModelParts::Part(unit, "Back Panel",
                   ModelParts::Share(meshes::Box({UnitWidth, UnitHeight, PanelThickness})),
                   ModelParts::Paint("Shelf Back", ShelfBack), {0, UnitHeight / 2, UnitDepth / 2});
  ModelParts::Part(
      unit, "Top",
      ModelParts::Share(meshes::Box({UnitWidth + 2 * PanelThickness, PanelThickness, UnitDepth})), white,
      {0, UnitHeight, 0});
  const auto board = ModelParts::Share(meshes::Box({UnitWidth, BoardThickness, UnitDepth}));
  const auto strip = ModelParts::Share(meshes::Box({UnitWidth, PriceStripHeight, 0.02f}));
  const auto stripPaint = ModelParts::Paint("Price Strip", PriceStrip);
  int number = 0;
  for (const float top : ShelfTops) {
    const std::string name = "Shelf Board " + std::to_string(++number);
    ModelParts::Part(unit, name, board, white, {0, top - BoardThickness / 2, 0});
    ModelParts::Part(unit, name + " Price Strip", strip, stripPaint,
                     {0, top - PriceStripHeight / 2, -UnitDepth / 2 - 0.01f});
  }
}

}  // namespace

ShelvingMiniGameManager& ShelvingBuilder::Build(engine::Scene& scene) {
  GameObject& root = scene.CreateGameObject(ObjectName);
  // Turned to face the sun, so the sides the camera sees are the lit ones.
  root.GetTransform().SetEulerAngles(SetFacing);
  auto& manager = root.AddComponent<ShelvingMiniGameManager>();
  auto& camera =
      SetParts::Camera(scene, root, "Camera", CameraPosition, CameraTarget, CameraFieldOfView, AisleAir);
  SortingBoardParts::Room(root, "Aisle", FloorTile, FloorGrout, WallPaint, BackWallZ);
  BuildUnit(root);

  std::vector<GameObject*> checkMarks;
  int number = 0;
  for (const float top : ShelfTops) {
    const Vector3 shelf{0, top, 0};
    // The board and its price strip: a tap there puts the good on the shelf's first free place.
    GameObject& box = SortingBoardParts::Box(scene, root, ++number, shelf, {0, -PriceStripHeight / 2, -0.01f},
                                             {UnitWidth, PriceStripHeight, UnitDepth + 0.02f});
    for (int place = 0; place < 3; ++place) {
      const float x = (static_cast<float>(place) - 1) * PlacePitch;
      SortingBoardParts::Slot(scene, box, place + 1, {x, 0, -0.02f}, {0, PlaceSize.y / 2, 0.02f}, PlaceSize);
    }
    // Beside the shelf's right-hand place.
    checkMarks.push_back(&SortingBoardParts::CheckMark(scene, root, shelf + CheckMarkOffset,
                                                       camera.GetTransform().GetPosition()));
  }
  SortingBoardParts::Complete(
      manager, root, {HandPosition, FingertipAbove, ConfettiPosition, GoodsNames, GoodsFit}, checkMarks);
  return manager;
}

MiniGames::MiniGameModule ShelvingBuilder::Module() {
  return SortingBoardParts::Module(
      "Shelving", Enums::MiniGameStateType::Shelving, ObjectName, Place,
      [](engine::Scene& scene) -> MiniGames::Sorting::SortingBoardManagerBase& { return Build(scene); });
}

}  // namespace Brindle::Scene
