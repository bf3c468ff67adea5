/*
 * Builds low-poly people from primitive meshes, both as standing figures for the till and as
 * templates for walking shoppers. Build makes a group of normal figures, a group of crowned VIPs
 * and a group of VIP props, then hands the three parents to a RandomCustomerBehaviour.
 * ShopperTemplates returns functions that put a shopper together only when they are run. Both
 * paths go through BuildPerson, so a change to the normal looks or to the body sizes shows at the
 * till and in the walkers alike.
 */
#include "game/Scene/CheckoutCustomersBuilder.h"

#include <memory>
#include <string>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/PrimitiveMeshes.h"
#include "game/Behaviours/Customers/ShopperAnimator.h"
#include "game/Constants/CustomLayers.h"
#include "game/Scene/ModelParts.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::Vector3;
namespace meshes = engine::render::meshes;

// The customer stands beside the counter, facing the cashier's camera.
constexpr Vector3 CustomerPlace{1.5f, 0, 4.2f};
// Seen from x 1.5, z 4.2, a heading of 200 degrees points along about (-0.34, -0.94), straight
// back at the parent's origin. If CustomerPlace moves, this angle has to be worked out again.
constexpr Vector3 FacingTheTill{0, 200, 0};
// These sizes shape the figure and also the walkers' collider.
constexpr float TorsoRadius = 0.26f;
constexpr float TorsoHeight = 1.0f;
constexpr float LegsHeight = 0.55f;
constexpr float HeadRadius = 0.2f;

// The name becomes the object's name, the template's name and the prefix of the material names, so
// it should differ from row to row.
struct Look {
  const char* name;
  Color skin;
  Color shirt;
  Color trousers;
  Color hair;
};

// Each row yields both a figure at the till and a walking template.
const Look NormalLooks[] = {
    {"Shopper Red",
     {0.96f, 0.8f, 0.66f, 1},
     {0.9f, 0.25f, 0.25f, 1},
     {0.2f, 0.25f, 0.45f, 1},
     {0.3f, 0.2f, 0.1f, 1}},
    {"Shopper Teal",
     {0.78f, 0.58f, 0.42f, 1},
     {0.15f, 0.65f, 0.65f, 1},
     {0.25f, 0.25f, 0.28f, 1},
     {0.1f, 0.08f, 0.06f, 1}},
    {"Shopper Yellow",
     {0.55f, 0.38f, 0.26f, 1},
     {1.0f, 0.8f, 0.2f, 1},
     {0.35f, 0.3f, 0.25f, 1},
     {0.05f, 0.05f, 0.05f, 1}},
    {"Shopper Purple",
     {0.98f, 0.86f, 0.75f, 1},
     {0.55f, 0.35f, 0.8f, 1},
     {0.15f, 0.15f, 0.2f, 1},
     {0.85f, 0.7f, 0.3f, 1}},
};

// VIPs are built only as figures at the till. Shirt and trousers have the same colour within a
// row, so the outfit reads as one piece.
const Look VipLooks[] = {
    {"VIP Tuxedo",
     {0.96f, 0.8f, 0.66f, 1},
     {0.08f, 0.08f, 0.1f, 1},
     {0.08f, 0.08f, 0.1f, 1},
     {0.25f, 0.2f, 0.15f, 1}},
    {"VIP Gown",
     {0.7f, 0.5f, 0.36f, 1},
     {0.75f, 0.1f, 0.3f, 1},
     {0.75f, 0.1f, 0.3f, 1},
     {0.1f, 0.06f, 0.04f, 1}},
};

// Fixed, as the templates may be built before the layer names are registered.
constexpr int ShopperLayer = Constants::CustomLayers::IndexOf("Human");

constexpr Color Gold{1.0f, 0.8f, 0.2f, 1};
constexpr Color CarpetRed{0.75f, 0.08f, 0.12f, 1};
constexpr Color Velvet{0.5f, 0.05f, 0.1f, 1};

// A low-poly person on figure: legs, a torso, a head with hair; VIPs wear a crown.
void BuildPerson(engine::GameObject& figure, const Look& look, bool crowned) {
  const auto legs = ModelParts::Share(meshes::Cylinder(TorsoRadius * 0.8f, LegsHeight, 10));
  const auto torso = ModelParts::Share(meshes::Capsule(TorsoRadius, TorsoHeight, 10, 3));
  const auto head = ModelParts::Share(meshes::Sphere(HeadRadius, 12, 8));
  const auto hair = ModelParts::Share(meshes::Sphere(HeadRadius * 1.05f, 12, 4));
  const std::string name = look.name;
  ModelParts::Part(figure, "Legs", legs, ModelParts::Paint(name + " Trousers", look.trousers),
                   {0, LegsHeight / 2, 0});
  // The centre comes to 0.55 + 0.5 - 0.1 = 0.95; the 0.1 sinks the torso into the legs so that no
  // gap shows at the hip.
  const float torsoY = LegsHeight + TorsoHeight / 2 - 0.1f;
  ModelParts::Part(figure, "Torso", torso, ModelParts::Paint(name + " Shirt", look.shirt), {0, torsoY, 0});
  // Comes to 0.55 + 1.0 + 0.12 = 1.67. Hair and crown are placed from this height, so they follow
  // when the legs or torso change.
  const float headY = LegsHeight + TorsoHeight + HeadRadius * 0.6f;
  ModelParts::Part(figure, "Head", head, ModelParts::Paint(name + " Skin", look.skin), {0, headY, 0});
  // The hair is a slightly larger sphere, 0.21 against 0.2, moved up and back. In front it reaches
  // only 0.21 - 0.03 = 0.18, so the face stays uncovered.
  ModelParts::Part(figure, "Hair", hair, ModelParts::Paint(name + " Hair", look.hair),
                   {0, headY + 0.05f, -0.03f});
  if (crowned) {
    const auto crown = ModelParts::Share(meshes::Cylinder(HeadRadius * 0.7f, 0.12f, 8));
    ModelParts::Part(figure, "Crown", crown, ModelParts::Paint("Crown", Gold),
                     {0, headY + HeadRadius + 0.05f, 0});
  }
}

// Every figure stands on the same spot, so the scene looks right only while a single one is
// showing; that choice is left to the behaviour.
void BuildFigure(engine::Scene& scene, engine::GameObject& parent, const Look& look, bool crowned) {
  engine::GameObject& figure = scene.CreateGameObject(look.name, &parent.GetTransform());
  figure.GetTransform().SetLocalPosition(CustomerPlace);
  figure.GetTransform().SetLocalEulerAngles(FacingTheTill);
  BuildPerson(figure, look, crowned);
}

// A red carpet to the till between two gold posts with a velvet rope.
void BuildVipExtras(engine::GameObject& extras) {
  ModelParts::Part(extras, "Red Carpet", ModelParts::Share(meshes::Box({1.2f, 0.02f, 3.5f})),
                   ModelParts::Paint("Red Carpet", CarpetRed), CustomerPlace + Vector3(0.1f, 0.01f, 1.0f));
  const auto post = ModelParts::Share(meshes::Cylinder(0.05f, 1.0f, 10));
  const auto gold = ModelParts::Paint("VIP Post", Gold);
  // The posts stand at x 1.5 - 0.75 = 0.75 and 1.5 + 0.75 = 2.25. Half their height of 1.0 is the
  // 0.5 in y, which puts their feet on the floor.
  for (const float side : {-1.0f, 1.0f}) {
    ModelParts::Part(extras, side < 0 ? "Post Left" : "Post Right", post, gold,
                     CustomerPlace + Vector3(0.75f * side, 0.5f, 0.6f));
  }
  // Turned 90 degrees about z, the upright cylinder lies along x. Its length of 1.5 is twice the
  // posts' 0.75 offset, so the two numbers must change together.
  ModelParts::Part(extras, "Velvet Rope", ModelParts::Share(meshes::Cylinder(0.025f, 1.5f, 8)),
                   ModelParts::Paint("Velvet Rope", Velvet), CustomerPlace + Vector3(0, 0.85f, 0.6f),
                   {0, 0, 90});
}

}  // namespace

MiniGames::Scanning::RandomCustomerBehaviour& CheckoutCustomersBuilder::Build(engine::Scene& scene,
                                                                              engine::GameObject& parent) {
  engine::GameObject& customers = scene.CreateGameObject("Customers", &parent.GetTransform());
  engine::GameObject& normal = scene.CreateGameObject("Normal Customers", &customers.GetTransform());
  for (const Look& look : NormalLooks) BuildFigure(scene, normal, look, false);
  engine::GameObject& vip = scene.CreateGameObject("VIP Customers", &customers.GetTransform());
  for (const Look& look : VipLooks) BuildFigure(scene, vip, look, true);
  // The props get a parent of their own, so the VIP group holds nothing but figures.
  engine::GameObject& extras = scene.CreateGameObject("VIP Extras", &customers.GetTransform());
  BuildVipExtras(extras);
  auto& behaviour = customers.AddComponent<MiniGames::Scanning::RandomCustomerBehaviour>();
  behaviour.normalCustomersParent = &normal;
  behaviour.vipCustomersParent = &vip;
  behaviour.spsParent = &extras;
  return behaviour;
}

std::vector<engine::Template> CheckoutCustomersBuilder::ShopperTemplates() {
  // The pace of a shopper whose template keeps its own controller.
  const auto ownPace = std::make_shared<const Behaviours::ShopperAnimationController>();
  std::vector<engine::Template> templates;
  for (const Look& look : NormalLooks) {
    // The function runs after this method has returned, so it captures by value: its copy of the
    // shared pointer keeps the controller alive.
    templates.push_back({look.name, [look, ownPace](engine::GameObject& root) {
                           root.SetLayer(ShopperLayer);
                           engine::GameObject& body =
                               root.GetScene().CreateGameObject("Body", &root.GetTransform());
                           BuildPerson(body, look, false);
                           // The despawn areas at the end of the walk take the shopper away.
                           auto& capsule = root.AddComponent<engine::physics::CapsuleCollider>();
                           capsule.SetRadius(TorsoRadius);
                           capsule.SetHeight(LegsHeight + TorsoHeight);
                           // Half of 0.55 + 1.0 is 0.775, which puts the capsule's lower end at
                           // the root's origin, where the feet are. The head mostly rises above
                           // it.
                           capsule.SetCenter({0, (LegsHeight + TorsoHeight) / 2, 0});
                           // Kinematic, so gravity and collisions don't push the shopper off the
                           // path its animator gives it.
                           root.AddComponent<engine::physics::Rigidbody>().SetKinematic(true);
                           auto& animator = root.AddComponent<Behaviours::ShopperAnimator>();
                           animator.body = &body;
                           // All the shoppers share this one controller; it is const, so none can
                           // change the pace of the others.
                           animator.controller = ownPace;
                         }});
  }
  return templates;
}

}  // namespace Brindle::Scene
