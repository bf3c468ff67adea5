/*
 * Builds the store's outer shell from planes and boxes placed by the layout's measures. Two
 * helpers split the work: one makes surfaces that carry a whole list of looks and a receiver to
 * switch them, the other makes fixed-colour trim such as frames, skirting and the sign. The far
 * end is left without a wall here.
 */
#include "game/Scene/StoreShell.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "game/MessageReceivers/CeilMaterialChangeMessageReceiver.h"
#include "game/MessageReceivers/FloorMaterialChangeMessageReceiver.h"
#include "game/MessageReceivers/WallMaterialChangeMessageReceiver.h"
#include "game/Scene/InteriorMaterials.h"
#include "game/Scene/ModelParts.h"
#include "game/Scene/StoreLayout.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Materials = std::vector<std::shared_ptr<engine::render::Material>>;
namespace meshes = engine::render::meshes;

// Boxes are centred on their position, so a wall is pushed outwards by half of this to keep its
// inner face on the layout's line.
constexpr float WallThickness = 0.2f;
constexpr Color Window{0.62f, 0.86f, 1.0f, 1};
constexpr Color Frame{0.95f, 0.95f, 0.95f, 1};
constexpr Color Skirting{0.30f, 0.32f, 0.38f, 1};
constexpr Color SignRed{0.92f, 0.22f, 0.24f, 1};
constexpr Color SignYellow{1.0f, 0.86f, 0.25f, 1};

// A surface whose first material is the starting look of its list, repainted by a receiver of R.
template <class Receiver>
void Surface(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
             engine::render::Mesh mesh, const Vector3& position, const Materials& looks) {
  // The list of looks must hold at least one material, since front() on an empty vector is
  // undefined.
  engine::GameObject& surface = scene.CreateGameObject(name, &parent.GetTransform());
  surface.GetTransform().SetLocalPosition(position);
  auto& renderer = surface.AddComponent<engine::render::MeshRenderer>(ModelParts::Share(std::move(mesh)),
                                                                      Materials{looks.front()});
  // The building would shade everything inside it.
  renderer.SetCastsShadows(false);
  auto& receiver = surface.AddComponent<Receiver>();
  // The renderer was given a single material, so slot 0 is the only one to repaint.
  receiver.subjectMaterialIndice = {0};
  receiver.alternativeMaterials = looks;
}

void Piece(engine::GameObject& parent, const std::string& name, const Vector3& size, const Vector3& position,
           const Color& color) {
  ModelParts::Part(parent, name, ModelParts::Share(meshes::Box(size)), ModelParts::Paint(name, color),
                   position)
      .GetComponent<engine::render::MeshRenderer>()
      ->SetCastsShadows(false);
}

void Entrance(engine::GameObject& shell) {
  // At z = 17.8 the pieces stand just inside the wall, whose inner face is at 18. Thicknesses
  // differ so that overlapping faces do not share a plane and flicker: a 0.10 frame reaches 0.05
  // from z and its 0.12 pane 0.06, which leaves the pane 0.01 in front. The stripe stands out from
  // the sign in the same way.
  const float z = StoreLayout::EntranceZ - WallThickness;
  for (float x : {-6.2f, 6.2f}) {
    Piece(shell, "Window Frame", {4.6f, 3.6f, 0.1f}, {x, 2.6f, z}, Frame);
    Piece(shell, "Window", {4.2f, 3.2f, 0.12f}, {x, 2.6f, z}, Window);
  }
  Piece(shell, "Door Frame", {4.4f, 3.6f, 0.1f}, {0, 1.8f, z}, Frame);
  Piece(shell, "Door", {4.0f, 3.4f, 0.12f}, {0, 1.7f, z}, Window);
  Piece(shell, "Sign", {10, 1.4f, 0.12f}, {0, 5.3f, z}, SignRed);
  Piece(shell, "Sign Stripe", {9.4f, 0.3f, 0.14f}, {0, 5.3f, z}, SignYellow);
}

}  // namespace

void StoreShell::Build(engine::Scene& scene, engine::GameObject& parent) {
  engine::GameObject& shell = scene.CreateGameObject("Shell", &parent.GetTransform());
  const float width = StoreLayout::InnerWidth;
  const float height = StoreLayout::CeilingHeight;
  const float depth = StoreLayout::Depth;
  const float centreZ = StoreLayout::CentreZ;
  Surface<MessageReceivers::FloorMaterialChangeMessageReceiver>(scene, shell, "Floor",
                                                                meshes::Plane(width, depth), {0, 0, centreZ},
                                                                InteriorMaterials::Floors({width, depth}));
  // Centred at 7.1, so the underside lies at CeilingHeight, 7.
  Surface<MessageReceivers::CeilMaterialChangeMessageReceiver>(
      scene, shell, "Ceiling", meshes::Box({width, WallThickness, depth}),
      {0, height + WallThickness / 2, centreZ}, InteriorMaterials::Ceilings({width, depth}));
  // Both side walls share these material objects. The size given is their own depth by height,
  // where the entrance wall asks for width by height.
  const Materials sideLooks = InteriorMaterials::Walls({depth, height});
  for (float side : {-1.0f, 1.0f}) {
    // The wall's centre is at ±(18 + 0.2) / 2 = ±9.1, which puts its inner face at ±9. The
    // skirting, 0.1 thick and centred at ±8.95, ends on that face.
    Surface<MessageReceivers::WallMaterialChangeMessageReceiver>(
        scene, shell, side < 0 ? "Left Wall" : "Right Wall", meshes::Box({WallThickness, height, depth}),
        {side * (width + WallThickness) / 2, height / 2, centreZ}, sideLooks);
    Piece(shell, "Skirting", {0.1f, 0.3f, depth}, {side * (width / 2 - 0.05f), 0.15f, centreZ}, Skirting);
  }
  Surface<MessageReceivers::WallMaterialChangeMessageReceiver>(
      scene, shell, "Entrance Wall", meshes::Box({width, height, WallThickness}),
      {0, height / 2, StoreLayout::EntranceZ + WallThickness / 2}, InteriorMaterials::Walls({width, height}));
  Entrance(shell);
}

}  // namespace Brindle::Scene
