/*
 * Makes the templates for the goods on the line and for the symbols that mark their colours. Good
 * and Symbol each return a name with a function that fills an empty root object, and that function
 * runs later, when the template is instantiated. For this reason the functions hold their own
 * copies of names, strokes and shared mesh pointers. Instances of a template share its meshes.
 */
#include "game/Scene/DistributingGoodsTemplates.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "game/MiniGames/Distributing/DistributingItemBehaviour.h"
#include "game/Scene/ModelParts.h"

namespace Brindle::Scene {

namespace {

using engine::GameObject;
namespace meshes = engine::render::meshes;

constexpr float GoodSize = 2 * DistributingGoodsTemplates::HalfHeight;
constexpr engine::Color SymbolInk{0.08f, 0.08f, 0.1f, 1};

engine::Template Good(const std::string& name, const std::shared_ptr<engine::render::Mesh>& mesh) {
  return {name, [name, mesh](GameObject& root) {
            GameObject& look =
                ModelParts::Part(root, "Body", mesh, ModelParts::Paint(name, {1, 1, 1, 1}), {0, 0, 0});
            // The same cube serves all three shapes, so a can rests and slides on the belt like a
            // box.
            root.AddComponent<engine::physics::BoxCollider>().SetSize({GoodSize, GoodSize, GoodSize});
            auto& body = root.AddComponent<engine::physics::Rigidbody>();
            body.SetCollisionDetectionMode(engine::physics::CollisionDetectionMode::Continuous);
            // Upright on the belt, so the symbol on top stays in sight.
            body.SetConstraints(engine::physics::RigidbodyConstraints::FreezeRotation);
            auto& item = root.AddComponent<MiniGames::Distributing::DistributingItemBehaviour>();
            // Gives the item its body's renderer, so the white body can be coloured for each good.
            item.bodyRenderer = look.GetComponent<engine::render::MeshRenderer>();
          }};
}

engine::Template Symbol(const std::string& name, float height,
                        std::vector<std::pair<std::shared_ptr<engine::render::Mesh>, float>> strokes) {
  // Captured by value, because the arguments are gone by the time the template is instantiated.
  // Each stroke is a mesh with its turn about the vertical axis in degrees.
  return {name, [name, height, strokes](GameObject& root) {
            auto ink = ModelParts::Paint("Symbol Ink", SymbolInk);
            for (std::size_t i = 0; i < strokes.size(); ++i)
              ModelParts::Part(root, name + " " + std::to_string(i), strokes[i].first, ink, {0, height, 0},
                               {0, strokes[i].second, 0});
          }};
}

}  // namespace

std::vector<engine::Template> DistributingGoodsTemplates::Goods() {
  return {
      Good("Carton", ModelParts::Share(meshes::RoundedBox({GoodSize, GoodSize, GoodSize}, 0.06f))),
      Good("Can", ModelParts::Share(meshes::Cylinder(HalfHeight, GoodSize, 20))),
      Good("Crate", ModelParts::Share(meshes::Box({GoodSize, GoodSize * 0.8f, GoodSize}))),
  };
}

std::vector<engine::Template> DistributingGoodsTemplates::Symbols(float scale, float height) {
  // Not scaled, so large bars and triangles stay flat. A bar centred 0.03 above a surface has its
  // underside at 0.03 - 0.025 = 0.005, just clear of it.
  const float thin = 0.05f;
  auto bar = ModelParts::Share(meshes::Box({0.7f * scale, thin, 0.16f * scale}));
  auto ring = ModelParts::Share(meshes::Torus(0.26f * scale, 0.07f * scale, 24, 6));
  // A three-sided prism: a triangle seen from above, its point up the screen.
  auto triangle = ModelParts::Share(meshes::Cylinder(0.34f * scale, thin, 3));
  // The order is fixed by the palette: index 0 marks the reject pad, and 1 and 2 mark the two arms
  // and their pads. The cross is one bar mesh used twice, turned 45 degrees each way.
  return {
      Symbol("Cross Symbol", height, {{bar, 45.0f}, {bar, -45.0f}}),
      Symbol("Circle Symbol", height, {{ring, 0.0f}}),
      Symbol("Triangle Symbol", height, {{triangle, 90.0f}}),
  };
}

}  // namespace Brindle::Scene
