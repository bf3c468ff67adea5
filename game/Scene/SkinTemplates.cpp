/*
 * Turns the lists of skin looks into templates that assemble scanner and cart models from simple
 * meshes. Each kind makes its meshes once and shares them between its skins, while nearly all
 * materials are made per skin. No parts are created here until a template's build function is run
 * on a root object. That function adds the parts common to the kind, then the extras that the
 * skin's flags ask for. Carts also get a body and colliders.
 */
#include "game/Scene/SkinTemplates.h"

#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ProceduralTextures.h"
#include "game/Scene/ModelParts.h"
#include "game/Scene/SkinLooks.h"

namespace Brindle::Scene {

namespace {

using engine::GameObject;
using engine::Vector3;
namespace meshes = engine::render::meshes;
namespace textures = engine::render::textures;
using MeshPtr = std::shared_ptr<engine::render::Mesh>;
using Paint = std::shared_ptr<engine::render::Material>;
using enum SkinLooks::ScannerExtra;
using enum SkinLooks::CartExtra;

// Every part is a direct child of the model's root, so each can be dimmed on its own.

// The meshes every scanner shares; the template's origin is in its head, the window faces +z.
struct ScannerMeshes {
  MeshPtr head = ModelParts::Share(meshes::RoundedBox({0.07f, 0.06f, 0.13f}, 0.02f));
  MeshPtr bezel = ModelParts::Share(meshes::RoundedBox({0.086f, 0.076f, 0.035f}, 0.014f));
  MeshPtr window = ModelParts::Share(meshes::RoundedBox({0.066f, 0.052f, 0.008f}, 0.003f));
  MeshPtr grip = ModelParts::Share(meshes::RoundedBox({0.044f, 0.12f, 0.054f}, 0.016f));
  MeshPtr gripCap = ModelParts::Share(meshes::Cylinder(0.028f, 0.016f, 14));
  MeshPtr trigger = ModelParts::Share(meshes::RoundedBox({0.016f, 0.036f, 0.022f}, 0.007f));
  MeshPtr stripe = ModelParts::Share(meshes::Box({0.022f, 0.004f, 0.1f}));
  MeshPtr led = ModelParts::Share(meshes::Sphere(0.007f, 8, 4));
  MeshPtr fin = ModelParts::Share(meshes::RoundedBox({0.006f, 0.032f, 0.06f}, 0.002f));
  MeshPtr ring = ModelParts::Share(meshes::Torus(0.046f, 0.007f, 20, 6));
  MeshPtr whip = ModelParts::Share(meshes::Cylinder(0.0035f, 0.06f, 6));
  MeshPtr bead = ModelParts::Share(meshes::Sphere(0.009f, 8, 4));
  MeshPtr knob = ModelParts::Share(meshes::Sphere(0.013f, 10, 5));
  MeshPtr coil = ModelParts::Share(meshes::Torus(0.016f, 0.005f, 12, 5));
};

// These are shared pointers, so copying the struct into a build function copies no materials. Two
// models built from one template therefore share their materials, and a change to such a material
// shows on both.
struct ScannerPaints {
  Paint body, grip, accent, window, led;
};

// The extras are separate bits, so a skin can have several of them at once or none.
void BuildScanner(GameObject& root, const ScannerMeshes& m, const ScannerPaints& p, unsigned extras) {
  ModelParts::Part(root, "Head", m.head, p.body, {0, 0.02f, 0});
  ModelParts::Part(root, "Bezel", m.bezel, p.accent, {0, 0.022f, 0.07f});
  ModelParts::Part(root, "Window", m.window, p.window, {0, 0.022f, 0.089f});
  ModelParts::Part(root, "Grip", m.grip, p.grip, {0, -0.052f, -0.032f}, {-18, 0, 0});
  ModelParts::Part(root, "Grip Cap", m.gripCap, p.accent, {0, -0.112f, -0.052f}, {-18, 0, 0});
  ModelParts::Part(root, "Trigger", m.trigger, p.accent, {0, -0.022f, 0.02f}, {-12, 0, 0});
  // The head's top is at 0.05 and the stripe spans 0.0495 to 0.0535. It is sunk slightly into the
  // head, so the two surfaces don't coincide and flicker.
  ModelParts::Part(root, "Top Stripe", m.stripe, p.accent, {0, 0.0515f, -0.005f});
  ModelParts::Part(root, "Led", m.led, p.led, {0.022f, 0.05f, -0.045f});
  if (extras & Fins) {
    // The side flips both the offset and the tilt, which makes the two fins mirror images.
    for (float side : {-1.0f, 1.0f})
      ModelParts::Part(root, "Fin", m.fin, p.accent, {side * 0.038f, 0.04f, -0.035f}, {-20, 0, side * 25});
  }
  // A quarter turn about x stands the ring up, so that it circles the window instead of lying
  // flat.
  if (extras & GlowRing)
    ModelParts::Part(root, "Glow Ring", m.ring, p.accent, {0, 0.022f, 0.09f}, {90, 0, 0});
  if (extras & Antenna) {
    // The whip is 0.06 tall and centred at 0.08, so it ends at 0.11, where the bead at 0.112 caps
    // it.
    ModelParts::Part(root, "Antenna", m.whip, p.grip, {-0.022f, 0.08f, -0.045f});
    ModelParts::Part(root, "Antenna Bead", m.bead, p.accent, {-0.022f, 0.112f, -0.045f});
  }
  if (extras & Knobs) {
    for (float z : {-0.04f, -0.005f}) ModelParts::Part(root, "Knob", m.knob, p.accent, {-0.018f, 0.05f, z});
  }
  if (extras & CoiledCable) {
    // Each turn hangs 0.012 lower and 0.006 further back than the one before, so the four go from
    // y -0.128 to -0.164.
    for (int turn = 0; turn < 4; ++turn) {
      const float drop = static_cast<float>(turn) * 0.012f;
      ModelParts::Part(root, "Cable Coil", m.coil, p.grip, {0, -0.128f - drop, -0.058f - drop * 0.5f});
    }
  }
}

// The cart's basket: the template's origin is on the floor under its centre, the handle at -z.
constexpr Vector3 FloorSize{0.5f, 0.025f, 0.78f};
constexpr Vector3 SideSize{0.025f, 0.34f, 0.78f};
constexpr Vector3 EndSize{0.5f, 0.34f, 0.025f};
constexpr float FloorHeight = 0.45f;
// The height of the walls' centres. The walls span 0.46 to 0.8 and the floor's top is at 0.4625,
// so they overlap a little and leave no gap under the walls. Changing either height or a thickness
// means checking this again.
constexpr float WallHeight = 0.63f;
constexpr float CartMass = 20;

struct CartMeshes {
  MeshPtr floor = ModelParts::Share(meshes::Box(FloorSize));
  MeshPtr side = ModelParts::Share(meshes::Box(SideSize));
  MeshPtr end = ModelParts::Share(meshes::Box(EndSize));
  MeshPtr sideRim = ModelParts::Share(meshes::RoundedBox({0.045f, 0.04f, 0.82f}, 0.018f));
  MeshPtr endRim = ModelParts::Share(meshes::RoundedBox({0.545f, 0.04f, 0.045f}, 0.018f));
  MeshPtr handle = ModelParts::Share(meshes::Capsule(0.024f, 0.58f, 10, 3));
  MeshPtr post = ModelParts::Share(meshes::Box({0.026f, 0.24f, 0.026f}));
  MeshPtr rail = ModelParts::Share(meshes::Box({0.03f, 0.03f, 0.8f}));
  MeshPtr leg = ModelParts::Share(meshes::Box({0.03f, 0.34f, 0.03f}));
  MeshPtr wheel = ModelParts::Share(meshes::Cylinder(0.06f, 0.035f, 14));
  MeshPtr hub = ModelParts::Share(meshes::Cylinder(0.026f, 0.042f, 10));
  MeshPtr plate = ModelParts::Share(meshes::RoundedBox({0.22f, 0.11f, 0.012f}, 0.02f));
  MeshPtr stripe = ModelParts::Share(meshes::Box({0.006f, 0.06f, 0.74f}));
  MeshPtr wing = ModelParts::Share(meshes::RoundedBox({0.58f, 0.022f, 0.13f}, 0.008f));
  MeshPtr disc = ModelParts::Share(meshes::Cylinder(0.32f, 0.05f, 24));
  MeshPtr glow = ModelParts::Share(meshes::Torus(0.32f, 0.028f, 28, 6));
};

struct CartPaints {
  Paint frame, walls, wheels, handle, accent;
};

// The size must be the one the mesh was made with, because the collider is set from it and not
// from the mesh.
void Wall(GameObject& root, const std::string& name, const MeshPtr& mesh, const Paint& paint,
          const Vector3& size, const Vector3& position) {
  GameObject& wall = ModelParts::Part(root, name, mesh, paint, position);
  wall.AddComponent<engine::physics::BoxCollider>().SetSize(size);
}

void BuildCart(GameObject& root, const CartMeshes& m, const CartPaints& p, unsigned extras) {
  // A kinematic body isn't pushed by contacts or pulled down by gravity, so goods dropping into
  // the basket don't move the cart.
  auto& body = root.AddComponent<engine::physics::Rigidbody>();
  body.SetMass(CartMass);
  body.SetKinematic(true);
  // The basket's floor and walls are its colliders, so goods can land inside it.
  Wall(root, "Floor", m.floor, p.walls, FloorSize, {0, FloorHeight, 0});
  // Half the floor's width less half the wall's thickness, 0.25 - 0.0125, keeps the outer faces
  // flush with the floor's edge. The front and back follow the same sum: 0.39 - 0.0125 = 0.3775.
  Wall(root, "Left Side", m.side, p.walls, SideSize, {-0.2375f, WallHeight, 0});
  Wall(root, "Right Side", m.side, p.walls, SideSize, {0.2375f, WallHeight, 0});
  Wall(root, "Front", m.end, p.walls, EndSize, {0, WallHeight, 0.3775f});
  Wall(root, "Back", m.end, p.walls, EndSize, {0, WallHeight, -0.3775f});
  for (float x : {-0.24f, 0.24f}) ModelParts::Part(root, "Side Rim", m.sideRim, p.frame, {x, 0.81f, 0});
  for (float z : {-0.39f, 0.39f}) ModelParts::Part(root, "End Rim", m.endRim, p.frame, {0, 0.81f, z});
  ModelParts::Part(root, "Front Plate", m.plate, p.accent, {0, 0.66f, 0.396f});
  for (float x : {-0.23f, 0.23f})
    ModelParts::Part(root, "Handle Post", m.post, p.frame, {x, 0.9f, -0.44f}, {-28, 0, 0});
  // The capsule is made upright, so a quarter turn about z lays it across the cart.
  ModelParts::Part(root, "Handle", m.handle, p.handle, {0, 1.0f, -0.5f}, {0, 0, 90});
  for (float x : {-0.2f, 0.2f}) ModelParts::Part(root, "Rail", m.rail, p.frame, {x, 0.12f, 0});
  for (float x : {-0.2f, 0.2f}) {
    for (float z : {-0.33f, 0.33f}) {
      ModelParts::Part(root, "Leg", m.leg, p.frame, {x, 0.28f, z});
      // A hovering cart keeps its legs but skips wheels and hubs; the disc and glow below take
      // their place. On other carts a wheel of radius 0.06 centred at 0.06 just touches the
      // ground.
      if (extras & Hovers) continue;
      ModelParts::Part(root, "Wheel", m.wheel, p.wheels, {x, 0.06f, z}, {0, 0, 90});
      ModelParts::Part(root, "Hub", m.hub, p.frame, {x, 0.06f, z}, {0, 0, 90});
    }
  }
  if (extras & Hovers) {
    ModelParts::Part(root, "Hover Disc", m.disc, p.frame, {0, 0.08f, 0});
    // The glow takes the wheels' paint, so that the skin's wheel colour still appears on a cart
    // without wheels.
    ModelParts::Part(root, "Hover Glow", m.glow, p.wheels, {0, 0.08f, 0});
  }
  if (extras & Spoiler) {
    ModelParts::Part(root, "Spoiler", m.wing, p.accent, {0, 1.1f, -0.58f}, {-8, 0, 0});
    for (float x : {-0.2f, 0.2f}) ModelParts::Part(root, "Spoiler Post", m.post, p.frame, {x, 1.02f, -0.56f});
  }
  if (extras & RacingStripe) {
    // The sides' outer faces are at 0.25. A stripe 0.006 thick centred at 0.252 reaches 0.255, so
    // it stands out from the wall instead of being hidden in it.
    for (float x : {-0.252f, 0.252f})
      ModelParts::Part(root, "Stripe", m.stripe, p.accent, {x, WallHeight, 0});
  }
}

// Wood is tested first and wins if a skin has both flags. With neither, the basket keeps its plain
// colour.
Paint WallPaint(const SkinLooks::Cart& skin) {
  Paint walls = ModelParts::Paint(std::string(skin.name) + "Basket", skin.basket);
  if (skin.extras & WoodPanels) {
    walls->SetTexture(textures::Wood(64, SkinLooks::WoodLight, SkinLooks::WoodDark, 4));
  } else if (skin.extras & WirePanels) {
    // Tinted by the basket colour: light bands between slightly darker "wires".
    walls->SetTexture(textures::Stripes(64, 8, {1, 1, 1, 1}, SkinLooks::WireShade));
  }
  return walls;
}

}  // namespace

std::vector<engine::Template> SkinTemplates::Scanners() {
  // Each build function holds a share of the meshes, so they live as long as any template does,
  // well after this function returns.
  const auto parts = std::make_shared<const ScannerMeshes>();
  const Paint led = ModelParts::Paint("ScannerLed", SkinLooks::ScannerLed);
  std::vector<engine::Template> templates;
  for (const SkinLooks::Scanner& skin : SkinLooks::Scanners()) {
    const std::string name = skin.name;
    // The paints are matched to the struct's members by position. All have the same type, so a
    // swapped pair would still compile and just colour the wrong parts. The led material is the
    // one that all scanners share.
    const ScannerPaints paints{ModelParts::Paint(name + "Body", skin.body),
                               ModelParts::Paint(name + "Grip", skin.grip),
                               ModelParts::Paint(name + "Accent", skin.accent),
                               ModelParts::Paint(name + "Window", skin.window), led};
    // Copied out so that the build function holds the value and no reference to the skin's entry.
    const unsigned extras = skin.extras;
    templates.push_back(
        {name, [parts, paints, extras](GameObject& root) { BuildScanner(root, *parts, paints, extras); }});
  }
  return templates;
}

std::vector<engine::Template> SkinTemplates::Carts() {
  const auto parts = std::make_shared<const CartMeshes>();
  std::vector<engine::Template> templates;
  for (const SkinLooks::Cart& skin : SkinLooks::Carts()) {
    const std::string name = skin.name;
    // The order must follow CartPaints: frame, walls, wheels, handle, accent.
    const CartPaints paints{ModelParts::Paint(name + "Frame", skin.frame), WallPaint(skin),
                            ModelParts::Paint(name + "Wheels", skin.wheels),
                            ModelParts::Paint(name + "Handle", skin.handle),
                            ModelParts::Paint(name + "Accent", skin.accent)};
    const unsigned extras = skin.extras;
    // Templates are added in the order of the skin list, so a skin's position there is also its
    // template's index.
    templates.push_back(
        {name, [parts, paints, extras](GameObject& root) { BuildCart(root, *parts, paints, extras); }});
  }
  return templates;
}

}  // namespace Brindle::Scene
