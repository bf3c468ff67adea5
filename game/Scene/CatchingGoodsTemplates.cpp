/*
 * Supplies the templates of the goods that fall in the catching game. Build makes the meshes, and
 * each recipe puts the look and the collider on the object it is given. Good wraps such a recipe
 * and adds what the goods share: material, rigid body and item behaviour. Boxed writes the recipe
 * for carton shapes and passes it through Good.
 */
#include "game/Scene/CatchingGoodsTemplates.h"

#include <functional>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/PrimitiveMeshes.h"
#include "game/MiniGames/Catching/CatchingItemBehaviour.h"
#include "game/Scene/ModelParts.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
namespace meshes = engine::render::meshes;

// Goods land and stay: no bounce, some grip.
constexpr engine::physics::PhysicsMaterial Goods{.Friction = 0.6f, .Bounciness = 0};

engine::Template Good(const std::string& name, std::function<void(GameObject&)> build) {
  return {name, [build](GameObject& root) {
            build(root);
            // Runs after build and looks at the root alone, so a recipe has to put its colliders
            // there, not on a part, to get the material.
            for (auto* collider : root.GetComponents<engine::physics::Collider>())
              collider->SetMaterial(Goods);
            auto& body = root.AddComponent<engine::physics::Rigidbody>();
            // Sweeps the body between physics steps, so a fast fall does not carry it through the
            // cart's thin bottom in one step.
            body.SetCollisionDetectionMode(engine::physics::CollisionDetectionMode::Continuous);
            body.SetAngularDrag(0.5f);
            root.AddComponent<MiniGames::Catching::CatchingItemBehaviour>();
          }};
}

engine::Template Boxed(const std::string& name, const Vector3& size, const Color& color, const Color& band) {
  auto shell = ModelParts::Share(meshes::RoundedBox(size, 0.04f));
  // 2 percent wider and deeper than the shell, so its faces lie just outside and do not flicker
  // against it; for the milk carton 0.612 against 0.6.
  auto stripe = ModelParts::Share(meshes::Box({size.x * 1.02f, size.y * 0.3f, size.z * 1.02f}));
  // Captures copies, because the recipe runs after this call's arguments are gone.
  return Good(name, [=](GameObject& root) {
    ModelParts::Part(root, "Body", shell, ModelParts::Paint(name, color), {0, 0, 0});
    ModelParts::Part(root, "Band", stripe, ModelParts::Paint(name + " Band", band), {0, 0, 0});
    root.AddComponent<engine::physics::BoxCollider>().SetSize(size);
  });
}

}  // namespace

std::vector<engine::Template> CatchingGoodsTemplates::Build() {
  auto can = ModelParts::Share(meshes::Cylinder(0.3f, 0.8f, 18));
  auto apple = ModelParts::Share(meshes::Sphere(0.35f, 14, 8));
  auto stalk = ModelParts::Share(meshes::Cylinder(0.04f, 0.2f, 6));
  auto bottle = ModelParts::Share(meshes::Cylinder(0.25f, 0.9f, 16));
  auto neck = ModelParts::Share(meshes::Cylinder(0.1f, 0.3f, 10));
  return {
      Boxed("Milk Carton", {0.6f, 1.0f, 0.6f}, {0.96f, 0.96f, 0.98f, 1}, {0.2f, 0.5f, 0.95f, 1}),
      Boxed("Cereal Box", {0.9f, 1.1f, 0.35f}, {1.0f, 0.75f, 0.15f, 1}, {0.9f, 0.25f, 0.2f, 1}),
      Good("Soda Can",
           [can](GameObject& root) {
             ModelParts::Part(root, "Body", can, ModelParts::Paint("Soda Can", {0.85f, 0.15f, 0.2f, 1}),
                              {0, 0, 0});
             // The collider repeats the mesh's radius and height by hand; change the two together.
             auto& collider = root.AddComponent<engine::physics::CylinderCollider>();
             collider.SetRadius(0.3f);
             collider.SetHeight(0.8f);
           }),
      Good("Apple",
           [apple, stalk](GameObject& root) {
             ModelParts::Part(root, "Body", apple, ModelParts::Paint("Apple", {0.45f, 0.8f, 0.25f, 1}),
                              {0, 0, 0});
             // Spans 0.3 to 0.5 up, so its foot is sunk in the apple, whose top is at 0.35.
             ModelParts::Part(root, "Stalk", stalk, ModelParts::Paint("Stalk", {0.4f, 0.25f, 0.1f, 1}),
                              {0, 0.4f, 0});
             root.AddComponent<engine::physics::SphereCollider>().SetRadius(0.35f);
           }),
      Good("Juice Bottle",
           [bottle, neck](GameObject& root) {
             ModelParts::Part(root, "Body", bottle, ModelParts::Paint("Juice", {1.0f, 0.55f, 0.1f, 1}),
                              {0, 0, 0});
             ModelParts::Part(root, "Neck", neck, ModelParts::Paint("Cap", {0.2f, 0.6f, 0.3f, 1}),
                              {0, 0.6f, 0});
             // Covers the body only, up to 0.45; the neck standing on top is for the eye and has
             // no collider.
             auto& collider = root.AddComponent<engine::physics::CylinderCollider>();
             collider.SetRadius(0.25f);
             collider.SetHeight(0.9f);
           }),
  };
}

}  // namespace Brindle::Scene
