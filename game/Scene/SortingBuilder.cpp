#include "game/Scene/SortingBuilder.h"

#include <string>
#include <vector>

#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ProceduralTextures.h"
#include "game/Scene/ModelParts.h"
#include "game/Scene/SetParts.h"
#include "game/Scene/SortingBoardParts.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using MiniGames::Sorting::SortingMiniGameManager;
namespace meshes = engine::render::meshes;
namespace textures = engine::render::textures;

constexpr Vector3 SetFacing{0, 180, 0};

// Looking down on the table from the packer's side, steep enough that every compartment shows.
constexpr Vector3 CameraPosition{0, 5.2f, -3.2f};
constexpr Vector3 CameraTarget{0, 0.75f, 0.05f};
constexpr float CameraFieldOfView = 58;
constexpr Color StockRoomAir{0.8f, 0.84f, 0.88f, 1};

constexpr float TableTop = 0.9f;
constexpr Vector3 TableSize{3.3f, 0.1f, 3.1f};
constexpr Vector3 CabinetSize{3.1f, 0.8f, 2.9f};
constexpr float BackWallZ = 4.5f;

// Crates in a 2 x 2 block; each has 2 x 2 compartments.
constexpr float CratePitch = 1.3f;
constexpr float CrateWidth = 1.22f;
constexpr float CrateHeight = 0.3f;
constexpr float CrateWall = 0.04f;
constexpr float CompartmentPitch = (CrateWidth - CrateWall) / 2;
// The goods fit inside their compartment, standing a little above its walls.
constexpr Vector3 GoodsFit{0.44f, 0.48f, 0.44f};

// Over the table's front edge, below the crates on the screen.
constexpr Vector3 HandPosition{0, TableTop + 0.1f, -2.0f};
constexpr Vector3 FingertipAbove{0.05f, 0.62f, -0.12f};
constexpr Vector3 ConfettiPosition{0, TableTop + 0.3f, 0.2f};
constexpr float CheckMarkHeight = 0.3f;
constexpr float CheckMarkReach = 0.8f;

constexpr Color Cardboard{0.8f, 0.62f, 0.4f, 1};
constexpr Color CardboardInside{0.62f, 0.45f, 0.28f, 1};
constexpr Color TableWood{0.86f, 0.72f, 0.52f, 1};
constexpr Color TableWoodDark{0.7f, 0.55f, 0.36f, 1};
constexpr Color Cabinet{0.36f, 0.42f, 0.5f, 1};
constexpr Color Concrete{0.68f, 0.69f, 0.7f, 1};
constexpr Color ConcreteGrout{0.58f, 0.59f, 0.6f, 1};
constexpr Color WallPaint{0.9f, 0.88f, 0.82f, 1};

// Goods of different main colours (white, orange, yellow, red, green, blue), so any three read apart.
const std::vector<std::string> GoodsNames = {"MilkCarton", "JuiceCarton", "CerealBox",
                                             "SodaCan",    "Melon",       "PastaBox"};

void BuildRoom(GameObject& root) {
  SortingBoardParts::Room(root, "Stock Room", Concrete, ConcreteGrout, WallPaint, BackWallZ);
  auto wood = ModelParts::Paint("Packing Table", {1, 1, 1, 1});
  wood->SetTexture(textures::Wood(128, TableWood, TableWoodDark));
  ModelParts::Part(root, "Table Top", ModelParts::Share(meshes::RoundedBox(TableSize, 0.03f)), wood,
                   {0, TableTop - TableSize.y / 2, 0});
  ModelParts::Part(root, "Table Cabinet", ModelParts::Share(meshes::Box(CabinetSize)),
                   ModelParts::Paint("Table Cabinet", Cabinet), {0, CabinetSize.y / 2, 0});
}

// The crate's cardboard: a floor, four outer walls and the cross of dividers.
void BuildCrate(GameObject& crates, int number, const Vector3& center) {
  static const auto floor = ModelParts::Share(meshes::Box({CrateWidth, CrateWall, CrateWidth}));
  static const auto side = ModelParts::Share(meshes::Box({CrateWidth, CrateHeight, CrateWall}));
  static const auto divider =
      ModelParts::Share(meshes::Box({CrateWidth - CrateWall, CrateHeight * 0.8f, CrateWall}));
  static const auto outside = ModelParts::Paint("Crate Cardboard", Cardboard);
  static const auto inside = ModelParts::Paint("Crate Inside", CardboardInside);
  GameObject& crate = SetParts::Child(crates.GetScene(), crates, "Crate " + std::to_string(number), center);
  ModelParts::Part(crate, "Floor", floor, inside, {0, CrateWall / 2, 0});
  const float edge = CrateWidth / 2 - CrateWall / 2;
  const float wallY = CrateHeight / 2;
  ModelParts::Part(crate, "Near Wall", side, outside, {0, wallY, -edge});
  ModelParts::Part(crate, "Far Wall", side, outside, {0, wallY, edge});
  ModelParts::Part(crate, "Left Wall", side, outside, {-edge, wallY, 0}, {0, 90, 0});
  ModelParts::Part(crate, "Right Wall", side, outside, {edge, wallY, 0}, {0, 90, 0});
  ModelParts::Part(crate, "Divider", divider, inside, {0, CrateHeight * 0.4f, 0});
  ModelParts::Part(crate, "Cross Divider", divider, inside, {0, CrateHeight * 0.4f, 0}, {0, 90, 0});
}

}  // namespace

SortingMiniGameManager& SortingBuilder::Build(engine::Scene& scene) {
  GameObject& root = scene.CreateGameObject(ObjectName);
  // Turned to face the sun, so the sides the camera sees are the lit ones.
  root.GetTransform().SetEulerAngles(SetFacing);
  auto& manager = root.AddComponent<SortingMiniGameManager>();
  auto& camera =
      SetParts::Camera(scene, root, "Camera", CameraPosition, CameraTarget, CameraFieldOfView, StockRoomAir);
  BuildRoom(root);

  GameObject& crates = SetParts::Child(scene, root, "Crates", {0, 0, 0});
  std::vector<GameObject*> checkMarks;
  // Far row first, left to right, so the boxes read like a page.
  const float rows[] = {CratePitch / 2, -CratePitch / 2};
  const float columns[] = {-CratePitch / 2, CratePitch / 2};
  int number = 0;
  for (const float z : rows) {
    for (const float x : columns) {
      const Vector3 center{x, TableTop, z};
      BuildCrate(crates, ++number, center);
      // The crate up to its rim; the slots stand out above it, so a tap on its walls finds the box.
      GameObject& box =
          SortingBoardParts::Box(scene, root, number, center, {0, CrateHeight / 2, 0},
                                 {CrateWidth + 2 * CrateWall, CrateHeight, CrateWidth + 2 * CrateWall});
      int slot = 0;
      for (const float dz : {CompartmentPitch / 2, -CompartmentPitch / 2}) {
        for (const float dx : {-CompartmentPitch / 2, CompartmentPitch / 2}) {
          // As tall as the goods, so a tap on a good's top finds its own compartment.
          SortingBoardParts::Slot(scene, box, ++slot, {dx, CrateWall, dz}, {0, GoodsFit.y / 2, 0},
                                  {CompartmentPitch, GoodsFit.y, CompartmentPitch});
        }
      }
      // Beyond the crate's outer wall, clear of its goods: behind the far row, in front of the near one.
      const Vector3 mark{x, TableTop + CheckMarkHeight, z + (z < 0 ? -CheckMarkReach : CheckMarkReach)};
      checkMarks.push_back(
          &SortingBoardParts::CheckMark(scene, root, mark, camera.GetTransform().GetPosition()));
    }
  }
  SortingBoardParts::Complete(
      manager, root, {HandPosition, FingertipAbove, ConfettiPosition, GoodsNames, GoodsFit}, checkMarks);
  return manager;
}

MiniGames::MiniGameModule SortingBuilder::Module() {
  return SortingBoardParts::Module(
      "Sorting", Enums::MiniGameStateType::Sorting, ObjectName, Place,
      [](engine::Scene& scene) -> MiniGames::Sorting::SortingBoardManagerBase& { return Build(scene); });
}

}  // namespace Brindle::Scene
