#include "game/Scene/SkinTemplates.h"

#include <memory>
#include <string>

#include "engine/render/PrimitiveMeshes.h"
#include "game/Scene/ModelParts.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::Vector3;
namespace meshes = engine::render::meshes;

struct ScannerSkin {
  const char* name;
  Color body;
  Color grip;
  Color window;
  bool pointedHead;  // a cone nose instead of a flat head
};

const ScannerSkin ScannerSkins[] = {
    {"ScannerNormal", {0.25f, 0.27f, 0.3f, 1}, {0.12f, 0.12f, 0.14f, 1}, {0.95f, 0.1f, 0.1f, 1}, false},
    {"ScannerBlue", {0.2f, 0.45f, 0.9f, 1}, {0.1f, 0.2f, 0.45f, 1}, {0.95f, 0.2f, 0.2f, 1}, false},
    {"ScannerNeon", {0.1f, 0.1f, 0.12f, 1}, {0.2f, 1.0f, 0.4f, 1}, {0.2f, 1.0f, 0.9f, 1}, true},
    {"ScannerGold", {0.95f, 0.75f, 0.2f, 1}, {0.55f, 0.4f, 0.1f, 1}, {0.9f, 0.1f, 0.1f, 1}, false},
    {"ScannerRetro", {0.9f, 0.85f, 0.7f, 1}, {0.55f, 0.35f, 0.2f, 1}, {0.9f, 0.3f, 0.1f, 1}, false},
    {"ScannerLaser", {0.55f, 0.1f, 0.8f, 1}, {0.2f, 0.05f, 0.3f, 1}, {1.0f, 0.1f, 0.6f, 1}, true},
    {"ScannerCandy", {1.0f, 0.6f, 0.8f, 1}, {0.6f, 0.9f, 1.0f, 1}, {1.0f, 1.0f, 0.5f, 1}, false},
    {"ScannerChrome", {0.82f, 0.84f, 0.88f, 1}, {0.35f, 0.37f, 0.4f, 1}, {0.3f, 0.6f, 1.0f, 1}, true},
};

struct CartSkin {
  const char* name;
  Color frame;
  Color basket;
  Color wheels;
  bool hovers;  // a glowing disc instead of wheels
};

const CartSkin CartSkins[] = {
    {"Cart0", {0.75f, 0.77f, 0.8f, 1}, {0.6f, 0.62f, 0.66f, 1}, {0.1f, 0.1f, 0.1f, 1}, false},
    {"CartRed", {0.85f, 0.15f, 0.15f, 1}, {0.95f, 0.4f, 0.4f, 1}, {0.1f, 0.1f, 0.1f, 1}, false},
    {"CartMint", {0.4f, 0.85f, 0.7f, 1}, {0.75f, 0.97f, 0.88f, 1}, {0.2f, 0.3f, 0.3f, 1}, false},
    {"CartWooden", {0.5f, 0.32f, 0.17f, 1}, {0.72f, 0.52f, 0.32f, 1}, {0.25f, 0.15f, 0.08f, 1}, false},
    {"CartRacing", {0.1f, 0.1f, 0.12f, 1}, {1.0f, 0.8f, 0.1f, 1}, {0.9f, 0.1f, 0.1f, 1}, false},
    {"CartGolden", {0.95f, 0.75f, 0.2f, 1}, {1.0f, 0.88f, 0.45f, 1}, {0.4f, 0.3f, 0.1f, 1}, false},
    {"CartSky", {0.45f, 0.7f, 1.0f, 1}, {0.85f, 0.93f, 1.0f, 1}, {0.95f, 0.95f, 1.0f, 1}, false},
    {"CartHover", {0.3f, 0.3f, 0.4f, 1}, {0.6f, 0.5f, 0.95f, 1}, {0.3f, 1.0f, 1.0f, 1}, true},
};

}  // namespace

std::vector<engine::Template> SkinTemplates::Scanners() {
  // A hand-held scanner: a grip, a head tilted forward and the red window on its front.
  const auto grip = ModelParts::Share(meshes::RoundedBox({0.04f, 0.12f, 0.05f}, 0.012f));
  const auto head = ModelParts::Share(meshes::RoundedBox({0.07f, 0.05f, 0.1f}, 0.015f));
  const auto nose = ModelParts::Share(meshes::Cone(0.03f, 0.05f, 10));
  const auto window = ModelParts::Share(meshes::Box({0.055f, 0.03f, 0.004f}));
  const auto trigger = ModelParts::Share(meshes::Box({0.015f, 0.03f, 0.015f}));
  std::vector<engine::Template> templates;
  for (const ScannerSkin& skin : ScannerSkins) {
    const auto body = ModelParts::Paint(std::string(skin.name) + "Body", skin.body);
    const auto gripPaint = ModelParts::Paint(std::string(skin.name) + "Grip", skin.grip);
    const auto glass = ModelParts::Paint(std::string(skin.name) + "Window", skin.window);
    const bool pointed = skin.pointedHead;
    templates.push_back(
        {skin.name, [=](engine::GameObject& root) {
           ModelParts::Part(root, "Grip", grip, gripPaint, {0, -0.05f, -0.02f}, {-15, 0, 0});
           ModelParts::Part(root, "Head", head, body, {0, 0.02f, 0.01f});
           ModelParts::Part(root, "Trigger", trigger, gripPaint, {0, -0.015f, 0.015f});
           if (pointed) ModelParts::Part(root, "Nose", nose, body, {0, 0.02f, 0.075f}, {90, 0, 0});
           ModelParts::Part(root, "Window", window, glass, {0, 0.02f, pointed ? 0.1f : 0.062f});
         }});
  }
  return templates;
}

std::vector<engine::Template> SkinTemplates::Carts() {
  // A shopping cart: a basket of four walls and a floor on a frame, a handle and four wheels.
  const auto floor = ModelParts::Share(meshes::Box({0.5f, 0.02f, 0.8f}));
  const auto side = ModelParts::Share(meshes::Box({0.02f, 0.35f, 0.8f}));
  const auto end = ModelParts::Share(meshes::Box({0.5f, 0.35f, 0.02f}));
  const auto handle = ModelParts::Share(meshes::Cylinder(0.015f, 0.55f, 8));
  const auto leg = ModelParts::Share(meshes::Box({0.03f, 0.45f, 0.03f}));
  const auto wheel = ModelParts::Share(meshes::Cylinder(0.05f, 0.03f, 10));
  const auto disc = ModelParts::Share(meshes::Cylinder(0.3f, 0.03f, 16));
  std::vector<engine::Template> templates;
  for (const CartSkin& skin : CartSkins) {
    const auto frame = ModelParts::Paint(std::string(skin.name) + "Frame", skin.frame);
    const auto basket = ModelParts::Paint(std::string(skin.name) + "Basket", skin.basket);
    const auto wheels = ModelParts::Paint(std::string(skin.name) + "Wheels", skin.wheels);
    const bool hovers = skin.hovers;
    templates.push_back({skin.name, [=](engine::GameObject& root) {
                           ModelParts::Part(root, "Floor", floor, basket, {0, 0.5f, 0});
                           ModelParts::Part(root, "LeftSide", side, basket, {-0.24f, 0.67f, 0});
                           ModelParts::Part(root, "RightSide", side, basket, {0.24f, 0.67f, 0});
                           ModelParts::Part(root, "Front", end, basket, {0, 0.67f, 0.39f});
                           ModelParts::Part(root, "Back", end, basket, {0, 0.67f, -0.39f});
                           ModelParts::Part(root, "Handle", handle, frame, {0, 0.95f, -0.48f}, {0, 0, 90});
                           for (float x : {-0.22f, 0.22f}) {
                             for (float z : {-0.35f, 0.35f}) {
                               ModelParts::Part(root, "Leg", leg, frame, {x, 0.27f, z});
                               if (!hovers)
                                 ModelParts::Part(root, "Wheel", wheel, wheels, {x, 0.05f, z}, {0, 0, 90});
                             }
                           }
                           if (hovers) ModelParts::Part(root, "HoverDisc", disc, wheels, {0, 0.05f, 0});
                         }});
  }
  return templates;
}

}  // namespace Brindle::Scene
