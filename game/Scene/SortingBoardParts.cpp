/*
 * Provides the pieces that sorting boards are put together from, and connects them to the board's
 * manager. A board makes its room, boxes, slots and check marks, then calls Complete, which adds
 * the hand, finger, confetti and display goods and fills in the manager's fields. Box and Complete
 * share a group found by name under the root, so at least one box must exist before Complete runs.
 * Module wraps a board's build function so that the board can be created and placed later.
 */
#include "game/Scene/SortingBoardParts.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/tween/TransformTweens.h"
#include "game/Automation/SortingStrategy.h"
#include "game/Constants/Layers.h"
#include "game/MiniGames/Sorting/ConfettiBurst.h"
#include "game/Scene/GoodsTemplates.h"
#include "game/Scene/ManagersBuilder.h"
#include "game/Scene/ModelParts.h"
#include "game/Scene/SetParts.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace meshes = engine::render::meshes;
namespace textures = engine::render::textures;

constexpr float FloorSize = 16;
constexpr Vector3 BackWallSize{16, 7, 0.2f};

constexpr Color CheckGreen{0.2f, 0.78f, 0.32f, 1};
constexpr Color White{1, 1, 1, 1};
constexpr float CheckRadius = 0.2f;
constexpr Color Skin{0.96f, 0.78f, 0.62f, 1};
constexpr Color Sleeve{0.25f, 0.45f, 0.9f, 1};
// One tap of the finger: down towards the good, then back up to start again.
constexpr float FingerTapTravel = 0.22f;
constexpr float FingerTapTime = 0.7f;
constexpr Color ConfettiColors[] = {
    {1.0f, 0.3f, 0.35f, 1}, {1.0f, 0.85f, 0.2f, 1}, {0.3f, 0.75f, 1.0f, 1}, {0.45f, 0.9f, 0.4f, 1}};
constexpr int ConfettiPieces = 70;

// The extent of a freshly built good's renderers, in its local space.
std::pair<Vector3, Vector3> GoodsBounds(GameObject& root) {
  // The bounds start inside out, so the first mesh sets both corners. A good needs at least one
  // mesh, or they stay that way.
  Vector3 low(std::numeric_limits<float>::max());
  Vector3 high(std::numeric_limits<float>::lowest());
  for (auto* renderer : root.GetComponentsInChildren<engine::render::MeshRenderer>(true)) {
    if (!renderer->GetMesh()) continue;
    const auto& bounds = renderer->GetMesh()->GetBounds();
    // Mesh bounds are moved by the part's local position alone, which suits parts that sit
    // directly under the root and are neither turned nor scaled.
    const Vector3 offset = renderer->GetTransform().GetLocalPosition();
    low = glm::min(low, bounds.min + offset);
    high = glm::max(high, bounds.max + offset);
  }
  return {low, high};
}

// An object the tap ray finds by its collider, with nothing drawn.
GameObject& Tappable(engine::Scene& scene, GameObject& parent, const std::string& name,
                     const Vector3& localPosition, const Vector3& colliderCenter,
                     const Vector3& colliderSize) {
  GameObject& object = scene.CreateGameObject(name, &parent.GetTransform());
  object.GetTransform().SetLocalPosition(localPosition);
  auto& collider = object.AddComponent<engine::physics::BoxCollider>();
  collider.SetCenter(colliderCenter);
  collider.SetSize(colliderSize);
  return object;
}

}  // namespace

void SortingBoardParts::Room(GameObject& root, const std::string& place, const Color& tile,
                             const Color& grout, const Color& wall, float backWallZ) {
  // White, so that the texture's tile and grout colours aren't tinted.
  auto floor = ModelParts::Paint(place + " Floor", {1, 1, 1, 1});
  floor->SetTexture(textures::Tiles(128, 4, tile, grout));
  // Four repeats over a floor 16 wide make each copy of the texture cover 4 by 4 units.
  floor->SetTextureScale({4, 4});
  ModelParts::Part(root, "Floor", ModelParts::Share(meshes::Plane(FloorSize, FloorSize)), floor, {0, 0, 0});
  // The box is centred on its position, so raising it by half its height, 3.5, stands it on the
  // floor.
  ModelParts::Part(root, "Back Wall", ModelParts::Share(meshes::Box(BackWallSize)),
                   ModelParts::Paint(place + " Wall", wall), {0, BackWallSize.y / 2, backWallZ});
}

GameObject& SortingBoardParts::Box(engine::Scene& scene, GameObject& root, int number,
                                   const Vector3& position, const Vector3& colliderCenter,
                                   const Vector3& colliderSize) {
  // The first box creates the group and later ones join it. Complete reads the boxes back from
  // there, so nothing else should be put in this group.
  GameObject* boxes = root.FindChild(BoxesName);
  if (!boxes) boxes = &SetParts::Child(scene, root, BoxesName, {0, 0, 0});
  return Tappable(scene, *boxes, "Box " + std::to_string(number), position, colliderCenter, colliderSize);
}

// The position is relative to the box, so a slot moves along with its box.
GameObject& SortingBoardParts::Slot(engine::Scene& scene, GameObject& box, int number,
                                    const Vector3& localPosition, const Vector3& colliderCenter,
                                    const Vector3& colliderSize) {
  return Tappable(scene, box, "Slot " + std::to_string(number), localPosition, colliderCenter, colliderSize);
}

// The mark is aimed at the point opposite lookFrom. A mark at the origin seen from (0, 0, -6)
// looks at (0, 0, 6), which leaves its -z side towards the viewer. Both points are world
// positions.
GameObject& SortingBoardParts::CheckMark(engine::Scene& scene, GameObject& parent, const Vector3& position,
                                         const Vector3& lookFrom) {
  GameObject& mark = SetParts::Child(scene, parent, "Check Mark", position);
  // The mark's flat face is its local -z side; it turns that side to the camera.
  mark.GetTransform().LookAt(mark.GetTransform().GetPosition() * 2.0f - lookFrom);
  // The meshes are made on the first call and kept for all later marks; the materials are new for
  // each mark.
  static const auto disc = ModelParts::Share(meshes::Cylinder(CheckRadius, 0.04f, 24));
  static const auto tick = ModelParts::Share(meshes::Extrusion(
      {{-0.13f, 0.0f}, {-0.03f, -0.1f}, {0.13f, 0.08f}, {0.09f, 0.12f}, {-0.03f, -0.03f}, {-0.09f, 0.04f}},
      0.03f));
  ModelParts::Part(mark, "Disc", disc, ModelParts::Paint("Check Disc", CheckGreen), {0, 0, 0}, {90, 0, 0});
  // The disc is 0.04 thick, so its near face is at z -0.02. The tick's -0.045 puts it on the
  // viewer's side of that face.
  ModelParts::Part(mark, "Tick", tick, ModelParts::Paint("Check Tick", White), {0, 0, -0.045f});
  mark.SetActive(false);
  return mark;
}

GameObject& SortingBoardParts::Finger(engine::Scene& scene, GameObject& root,
                                      const Vector3& fingertipOffset) {
  // Two nested objects keep two movements apart: the outer one can be placed over a good while the
  // hand inside repeats its tap relative to it.
  GameObject& finger = SetParts::Child(scene, root, "Animation Finger", {0, 0, 0});
  GameObject& hand = SetParts::Child(scene, finger, "Pointing Hand", fingertipOffset);
  static const auto tip = ModelParts::Share(meshes::Capsule(0.045f, 0.3f, 10));
  static const auto fist = ModelParts::Share(meshes::RoundedBox({0.2f, 0.2f, 0.16f}, 0.05f));
  static const auto cuff = ModelParts::Share(meshes::Cylinder(0.1f, 0.14f, 14));
  const auto skin = ModelParts::Paint("Finger Skin", Skin);
  // The hand is stacked upwards from its origin, so fingertipOffset sets where the pointing end
  // is, not the middle of the hand.
  ModelParts::Part(hand, "Finger", tip, skin, {0, 0.15f, 0});
  ModelParts::Part(hand, "Fist", fist, skin, {0.04f, 0.36f, 0});
  ModelParts::Part(hand, "Cuff", cuff, ModelParts::Paint("Finger Sleeve", Sleeve), {0.04f, 0.52f, 0});
  // The target is the starting offset lowered by 0.22, and -1 loops repeat the move without end.
  engine::tween::LocalMove(hand.GetTransform(), fingertipOffset - Vector3(0, FingerTapTravel, 0),
                           FingerTapTime)
      .SetLoops(-1);
  finger.SetActive(false);
  return finger;
}

GameObject& SortingBoardParts::Confetti(engine::Scene& scene, GameObject& root, const Vector3& position) {
  GameObject& confetti = SetParts::Child(scene, root, "Confetti", position);
  int index = 0;
  // Settings hold a single colour, so each colour gets its own particle system, on children named
  // "Paper 1" to "Paper 4".
  for (const Color& color : ConfettiColors) {
    engine::render::ParticleSettings settings;
    settings.lifetime = 2.2f;
    settings.speed = 7;
    settings.spreadDegrees = 40;
    settings.size = 0.12f;
    settings.gravity = 5;
    settings.color = color;
    SetParts::Child(scene, confetti, "Paper " + std::to_string(++index), {0, 0, 0})
        .AddComponent<engine::render::ParticleSystem>(settings);
  }
  confetti.AddComponent<MiniGames::Sorting::ConfettiBurst>().piecesPerBurst = ConfettiPieces;
  confetti.SetActive(false);
  return confetti;
}

// The result follows the order of GoodsTemplates::Build(), not that of names. A name that matches
// no good is skipped without an error, and a repeated name adds nothing.
std::vector<engine::Template> SortingBoardParts::DisplayGoods(const std::vector<std::string>& names,
                                                              const Vector3& slotSize) {
  std::vector<engine::Template> shown;
  for (const engine::Template& good : GoodsTemplates::Build()) {
    if (std::find(names.begin(), names.end(), good.name) == names.end()) continue;
    // The good is captured by value, because the list being looped over is gone by the time the
    // template is built.
    shown.push_back({good.name, [good, slotSize](GameObject& root) {
                       good.build(root);
                       // They rest where they are put and move only by tween.
                       for (auto* body : root.GetComponents<engine::physics::Rigidbody>()) {
                         body->SetUseGravity(false);
                         body->SetKinematic(true);
                       }
                       // Stood on its base: the slot's position is where the good's bottom rests.
                       const auto [low, high] = GoodsBounds(root);
                       // If the lowest point is at y -0.3, parts and colliders all rise by 0.3.
                       // The children are moved and not the root, whose own position is left for
                       // placing the good in a slot.
                       const Vector3 lift{0, -low.y, 0};
                       for (engine::Transform* part : root.GetTransform().Children())
                         part->SetLocalPosition(part->GetLocalPosition() + lift);
                       // Colliders on the root don't move with the children, so their centres are
                       // shifted by the same amount to stay on the drawn model.
                       for (auto* collider : root.GetComponents<engine::physics::Collider>())
                         collider->SetCenter(collider->GetCenter() + lift);
                       // The tightest axis sets one scale for all three, so the good keeps its
                       // shape. A good of 0.2 x 0.5 x 0.2 in a slot of 0.4 x 0.6 x 0.4 gives 2,
                       // 1.2 and 2, so it is scaled by 1.2. The minimum of 0.001 avoids dividing
                       // by zero for a flat good. Scaling is about the root's origin, so the base
                       // stays put.
                       const Vector3 fit = slotSize / glm::max(high - low, Vector3(1e-3f));
                       root.GetTransform().SetLocalScale(Vector3(std::min({fit.x, fit.y, fit.z})));
                     }});
  }
  return shown;
}

// Call once for each manager: boxes and check marks are appended, so a second call would list them
// twice.
void SortingBoardParts::Complete(MiniGames::Sorting::SortingBoardManagerBase& manager, GameObject& root,
                                 const Finish& finish, const std::vector<GameObject*>& checkMarks) {
  manager.holdingTransform = &SetParts::Child(root.GetScene(), root, HandName, finish.handPosition);
  manager.animationFinger = &Finger(root.GetScene(), root, finish.fingertipAbove);
  manager.confetti = &Confetti(root.GetScene(), root, finish.confettiPosition);
  manager.itemPrefabs = DisplayGoods(finish.goodsNames, finish.goodsFit);
  // Boxes are listed in the order they stand in the group, whatever numbers are in their names.
  for (const engine::Transform* box : root.FindChild(BoxesName)->GetTransform().Children())
    manager.boxes.emplace_back(&box->GetGameObject());
  for (GameObject* mark : checkMarks) manager.checkMarks.emplace_back(mark);
  // All layers except the item layer. The goods' own colliders then don't stop a tap from reaching
  // the box or slot behind them. For a layer number of 3 the mask would be all bits but the one
  // worth 8.
  manager.tapLayerMask = ~(1u << static_cast<unsigned>(Constants::Layers::Item()));
}

MiniGames::MiniGameModule SortingBoardParts::Module(
    std::string name, Enums::MiniGameStateType kind, const char* objectName, const Vector3& place,
    std::function<MiniGames::Sorting::SortingBoardManagerBase&(engine::Scene&)> build) {
  MiniGames::MiniGameModule module;
  module.name = std::move(name);
  module.kinds = {kind};
  // Runs after this function has returned, so build and place are captured by value. The board is
  // built first and then placed, which lets build lay it out without knowing the place.
  module.build = [build, place](engine::Scene& scene,
                                const GameManagers&) -> MiniGames::MiniGameManagerBase& {
    return SetParts::PlaceAt(build(scene), place);
  };
  // Only the pointer is captured, so objectName must outlive the module, as a string literal does.
  // The number passed in is ignored.
  module.makeStrategy = [objectName](std::uint64_t) {
    return std::make_shared<Automation::SortingStrategy>(objectName);
  };
  return module;
}

}  // namespace Brindle::Scene
