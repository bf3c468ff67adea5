#include "game/Scene/StackItemTemplates.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ProceduralTextures.h"
#include "game/MiniGames/Stacking/StackItemBehaviour.h"
#include "game/Scene/ModelParts.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::Vector3;
namespace meshes = engine::render::meshes;
using engine::physics::RigidbodyConstraints;

struct StackKind {
  const char* name;
  Vector3 size;
  Color body;
  Color band;
  // The band round the middle: tape on a parcel, a label on a pack.
  float bandShare;
};

// Wide and low, so a careful stack stands; sizes in world units, the launcher sweeping ±5.
const StackKind Kinds[] = {
    {"Parcel", {2.4f, 1.1f, 1.8f}, {0.76f, 0.56f, 0.34f, 1}, {0.9f, 0.82f, 0.6f, 1}, 0.18f},
    {"Crate", {2.2f, 1.2f, 1.7f}, {0.86f, 0.68f, 0.42f, 1}, {0.55f, 0.38f, 0.2f, 1}, 0.3f},
    {"Cereal Pack", {2.6f, 1.0f, 1.6f}, {1.0f, 0.8f, 0.2f, 1}, {0.92f, 0.22f, 0.2f, 1}, 0.4f},
    {"Kitchen Rolls", {2.3f, 1.15f, 1.7f}, {0.96f, 0.96f, 0.98f, 1}, {0.3f, 0.6f, 0.95f, 1}, 0.35f},
};

constexpr float ItemMass = 1;
// Sideways and up only, tipping over about the axis towards the camera.
constexpr RigidbodyConstraints PlaneOfTheStack = RigidbodyConstraints::FreezePositionZ |
                                                 RigidbodyConstraints::FreezeRotationX |
                                                 RigidbodyConstraints::FreezeRotationY;
constexpr float CornerRadius = 0.06f;
// Cardboard on cardboard grips and does not bounce, so a careful stack stands.
constexpr engine::physics::PhysicsMaterial Cardboard{.Friction = 0.7f, .Bounciness = 0};

struct StackModel {
  Vector3 size;
  std::shared_ptr<engine::render::Mesh> body, band;
  std::shared_ptr<engine::render::Material> bodyPaint, bandPaint;
};

StackModel MakeModel(const StackKind& kind) {
  StackModel model;
  model.size = kind.size;
  model.body = ModelParts::Share(meshes::RoundedBox(kind.size, CornerRadius));
  // A little proud of the body, so it never flickers through it.
  model.band = ModelParts::Share(
      meshes::Box({kind.size.x * kind.bandShare, kind.size.y * 1.01f, kind.size.z * 1.01f}));
  model.bodyPaint = ModelParts::Paint(std::string(kind.name) + "Body", kind.body);
  if (std::string(kind.name) == "Crate") {
    model.bodyPaint->SetTexture(engine::render::textures::Wood(64, kind.body, kind.band));
  }
  model.bandPaint = ModelParts::Paint(std::string(kind.name) + "Band", kind.band);
  return model;
}

}  // namespace

std::vector<engine::Template> StackItemTemplates::Build() {
  std::vector<engine::Template> templates;
  for (const StackKind& kind : Kinds) {
    auto model = std::make_shared<const StackModel>(MakeModel(kind));
    templates.push_back({kind.name, [model](engine::GameObject& root) {
                           ModelParts::Part(root, "Body", model->body, model->bodyPaint, {0, 0, 0});
                           ModelParts::Part(root, "Band", model->band, model->bandPaint, {0, 0, 0});
                           auto& box = root.AddComponent<engine::physics::BoxCollider>();
                           box.SetSize(model->size);
                           box.SetMaterial(Cardboard);
                           auto& body = root.AddComponent<engine::physics::Rigidbody>();
                           body.SetMass(ItemMass);
                           body.SetConstraints(PlaneOfTheStack);
                           // Five times gravity from the launcher moves an item further than its
                           // own half height in one step.
                           body.SetCollisionDetectionMode(
                               engine::physics::CollisionDetectionMode::Continuous);
                           root.AddComponent<MiniGames::Stacking::StackItemBehaviour>();
                         }});
  }
  return templates;
}

}  // namespace Brindle::Scene
