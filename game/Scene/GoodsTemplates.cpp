#include "game/Scene/GoodsTemplates.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ProceduralTextures.h"
#include "game/Constants/CustomLayers.h"
#include "game/Constants/Tags.h"
#include "game/MiniGames/Scanning/Barcode.h"
#include "game/MiniGames/Scanning/Item.h"
#include "game/Scene/ModelParts.h"

namespace Brindle::Scene {

namespace {

using engine::Color;
using engine::Vector3;
namespace meshes = engine::render::meshes;

enum class Shape { Carton, Box, Can, Bottle, Fruit };

struct GoodsKind {
  const char* name;
  Shape shape;
  Vector3 size;  // width, height, depth of the body
  Color body;
  Color accent;
};

// The authored goods; sizes are in metres, as on a real shelf.
const GoodsKind Kinds[] = {
    {"MilkCarton", Shape::Carton, {0.09f, 0.2f, 0.09f}, {0.97f, 0.97f, 0.95f, 1}, {0.2f, 0.45f, 0.9f, 1}},
    {"JuiceCarton", Shape::Carton, {0.08f, 0.18f, 0.08f}, {1.0f, 0.6f, 0.1f, 1}, {0.3f, 0.75f, 0.25f, 1}},
    {"CerealBox", Shape::Box, {0.2f, 0.28f, 0.07f}, {1.0f, 0.82f, 0.2f, 1}, {0.9f, 0.2f, 0.2f, 1}},
    {"CookieBox", Shape::Box, {0.18f, 0.1f, 0.06f}, {0.55f, 0.33f, 0.18f, 1}, {0.98f, 0.9f, 0.75f, 1}},
    {"TeaBox", Shape::Box, {0.12f, 0.08f, 0.07f}, {0.3f, 0.65f, 0.35f, 1}, {0.95f, 0.95f, 0.9f, 1}},
    {"PastaBox", Shape::Box, {0.08f, 0.24f, 0.05f}, {0.2f, 0.35f, 0.8f, 1}, {1.0f, 0.85f, 0.3f, 1}},
    {"SodaCan", Shape::Can, {0.066f, 0.12f, 0.066f}, {0.9f, 0.15f, 0.15f, 1}, {0.8f, 0.82f, 0.85f, 1}},
    {"SoupCan", Shape::Can, {0.075f, 0.1f, 0.075f}, {0.95f, 0.95f, 0.95f, 1}, {0.85f, 0.1f, 0.1f, 1}},
    {"BeansCan", Shape::Can, {0.075f, 0.11f, 0.075f}, {0.2f, 0.4f, 0.75f, 1}, {1.0f, 0.55f, 0.15f, 1}},
    {"TunaCan", Shape::Can, {0.085f, 0.04f, 0.085f}, {0.1f, 0.6f, 0.6f, 1}, {0.85f, 0.85f, 0.9f, 1}},
    {"WaterBottle", Shape::Bottle, {0.07f, 0.22f, 0.07f}, {0.6f, 0.85f, 1.0f, 1}, {0.95f, 0.95f, 1.0f, 1}},
    {"SodaBottle", Shape::Bottle, {0.08f, 0.26f, 0.08f}, {0.2f, 0.7f, 0.3f, 1}, {0.9f, 0.15f, 0.15f, 1}},
    {"KetchupBottle",
     Shape::Bottle,
     {0.065f, 0.18f, 0.065f},
     {0.85f, 0.1f, 0.08f, 1},
     {0.97f, 0.97f, 0.97f, 1}},
    {"OilBottle", Shape::Bottle, {0.07f, 0.25f, 0.07f}, {1.0f, 0.85f, 0.25f, 1}, {0.25f, 0.55f, 0.2f, 1}},
    {"Apple", Shape::Fruit, {0.08f, 0.08f, 0.08f}, {0.85f, 0.12f, 0.15f, 1}, {0.4f, 0.25f, 0.1f, 1}},
    {"Orange", Shape::Fruit, {0.085f, 0.085f, 0.085f}, {1.0f, 0.55f, 0.05f, 1}, {0.3f, 0.55f, 0.15f, 1}},
    {"Lemon", Shape::Fruit, {0.07f, 0.07f, 0.07f}, {1.0f, 0.92f, 0.2f, 1}, {0.35f, 0.6f, 0.2f, 1}},
    {"Melon", Shape::Fruit, {0.16f, 0.16f, 0.16f}, {0.45f, 0.75f, 0.3f, 1}, {0.35f, 0.5f, 0.2f, 1}},
};

// A thirteen-digit code per kind, the same on every run.
std::string BarcodeDigits(std::size_t kindIndex) {
  std::string digits = "4006";
  for (int i = 0; i < 9; ++i)
    digits += static_cast<char>('0' + (kindIndex * 7 + static_cast<std::size_t>(i) * 3) % 10);
  return digits;
}

// Goods sit on the "Item" layer, the first of the game's own layers. Templates may be built before the
// layer names are registered, so the index is taken from the fixed order rather than looked up.
constexpr int ItemLayer = Constants::CustomLayers::FirstIndex;
static_assert(Constants::CustomLayers::Names[0] == "Item");

// Light goods tumble on the belt but do not knock each other far.
constexpr float GoodsMass = 0.4f;
constexpr Color HighlightGreen{0.25f, 1.0f, 0.45f, 1};
// The highlight frames the sticker, just behind its face.
constexpr float HighlightMargin = 1.3f;
// The label: at most 11 cm wide, 0.7 as high as wide, with the bars on the middle of it.
constexpr float MaxLabelWidth = 0.11f;
constexpr float LabelAspect = 0.7f;
constexpr float LabelThickness = 0.002f;
constexpr float BarsShare = 0.8f;
// The scanner stops this far in front of the sticker.
constexpr float ScannerStandOff = 0.12f;

// Parts shared by every copy of one kind of goods.
struct GoodsModel {
  Shape shape = Shape::Box;
  Vector3 bodySize{0, 0, 0};  // the body collider: box edges, or radius (x) and height (y)
  std::shared_ptr<engine::render::Mesh> body, accent, cap, sticker, bars, highlight;
  std::shared_ptr<engine::render::Material> bodyPaint, accentPaint, stickerPaint, barsPaint, highlightPaint;
  Vector3 accentPosition{0, 0, 0};
  Vector3 capPosition{0, 0, 0};
  float stickerDepth = 0;  // distance of the sticker's face from the centre, towards +z
  float stickerHeight = 0;
  Vector3 stickerColliderSize{0, 0, 0};
};

GoodsModel MakeModel(const GoodsKind& kind, std::size_t index) {
  GoodsModel m;
  const Vector3 s = kind.size;
  const float radius = s.x / 2;
  m.shape = kind.shape;
  m.bodyPaint = ModelParts::Paint(std::string(kind.name) + "Body", kind.body);
  m.accentPaint = ModelParts::Paint(std::string(kind.name) + "Accent", kind.accent);
  switch (kind.shape) {
    case Shape::Carton:
      m.body = ModelParts::Share(meshes::Box({s.x, s.y * 0.8f, s.z}));
      m.accent = ModelParts::Share(meshes::Extrusion({{-s.x / 2, 0}, {s.x / 2, 0}, {0, s.y * 0.2f}}, s.z));
      m.accentPosition = {0, s.y * 0.4f, -s.z / 2};
      m.stickerDepth = s.z / 2;
      m.bodySize = {s.x, s.y * 0.8f, s.z};
      break;
    case Shape::Box:
      m.body = ModelParts::Share(meshes::Box(s));
      m.accent = ModelParts::Share(meshes::Box({s.x * 1.01f, s.y * 0.25f, s.z * 1.01f}));
      m.accentPosition = {0, s.y * 0.3f, 0};
      m.stickerDepth = s.z / 2;
      m.bodySize = s;
      break;
    case Shape::Can:
      m.body = ModelParts::Share(meshes::Cylinder(radius, s.y, 14));
      m.accent = ModelParts::Share(meshes::Cylinder(radius * 0.92f, s.y * 0.06f, 14));
      m.accentPosition = {0, s.y * 0.52f, 0};
      m.stickerDepth = radius;
      m.bodySize = {radius, s.y, 0};
      break;
    case Shape::Bottle:
      m.body = ModelParts::Share(meshes::Cylinder(radius, s.y * 0.65f, 12));
      m.accent = ModelParts::Share(meshes::Cone(radius, s.y * 0.2f, 12));
      m.accentPosition = {0, s.y * 0.425f, 0};
      m.cap = ModelParts::Share(meshes::Cylinder(radius * 0.35f, s.y * 0.12f, 10));
      m.capPosition = {0, s.y * 0.575f, 0};
      m.stickerDepth = radius;
      m.bodySize = {radius, s.y * 0.65f, 0};
      break;
    case Shape::Fruit:
      m.body = ModelParts::Share(meshes::Sphere(radius, 12, 8));
      m.accent = ModelParts::Share(meshes::Cylinder(radius * 0.08f, radius * 0.5f, 6));
      m.accentPosition = {0, radius * 1.1f, 0};
      // On the skin, not in it: the scanner has to see the sticker before the fruit's body.
      m.stickerDepth = radius;
      m.bodySize = {radius, 0, 0};
      break;
  }
  // A white label with the bars printed on it, as large as the face allows, so a player finds it.
  const float faceHeight = m.shape == Shape::Carton   ? s.y * 0.8f
                           : m.shape == Shape::Bottle ? s.y * 0.65f
                                                      : s.y;
  const float stickerWidth = std::min(s.x * (m.shape == Shape::Fruit ? 0.6f : 0.8f), MaxLabelWidth);
  m.stickerHeight = std::min(faceHeight * 0.7f, stickerWidth * LabelAspect);
  m.sticker = ModelParts::Share(meshes::Box({stickerWidth, m.stickerHeight, LabelThickness}));
  // The solid part stays the small patch it always was, so the goods tumble, stack and lie as before.
  m.stickerColliderSize = {std::min(s.x * 0.8f, 0.06f), std::min(s.y * 0.35f, 0.05f), LabelThickness};
  m.stickerPaint = ModelParts::Paint(std::string(kind.name) + "Label", {1, 1, 1, 1});
  m.bars =
      ModelParts::Share(meshes::Box({stickerWidth * BarsShare, m.stickerHeight * BarsShare, LabelThickness}));
  m.barsPaint = ModelParts::Paint(std::string(kind.name) + "Barcode", {1, 1, 1, 1});
  m.barsPaint->SetTexture(engine::render::textures::Barcode(BarcodeDigits(index)));
  m.highlight = ModelParts::Share(
      meshes::Box({stickerWidth * HighlightMargin, m.stickerHeight * HighlightMargin, 0.001f}));
  m.highlightPaint = ModelParts::Paint(std::string(kind.name) + "Highlight", HighlightGreen);
  return m;
}

// The body: one dynamic rigid body whose first collider is the body's own shape.
void AddBody(engine::GameObject& root, const GoodsModel& model) {
  root.SetLayer(ItemLayer);
  switch (model.shape) {
    case Shape::Carton:
    case Shape::Box:
      root.AddComponent<engine::physics::BoxCollider>().SetSize(model.bodySize);
      break;
    case Shape::Can:
    case Shape::Bottle: {
      auto& cylinder = root.AddComponent<engine::physics::CylinderCollider>();
      cylinder.SetRadius(model.bodySize.x);
      cylinder.SetHeight(model.bodySize.y);
      break;
    }
    case Shape::Fruit:
      root.AddComponent<engine::physics::SphereCollider>().SetRadius(model.bodySize.x);
      break;
  }
  root.AddComponent<engine::physics::Rigidbody>().SetMass(GoodsMass);
  root.AddComponent<MiniGames::Scanning::Item>();
}

// The sticker is solid, so the scanner's line of sight stops on it; its highlight starts hidden.
void AddBarcode(engine::GameObject& sticker, const GoodsModel& model) {
  sticker.SetTag(std::string(Constants::Tags::Barcode));
  sticker.SetLayer(ItemLayer);
  sticker.AddComponent<engine::physics::BoxCollider>().SetSize(model.stickerColliderSize);
  ModelParts::Part(sticker, "Bars", model.bars, model.barsPaint, {0, 0, LabelThickness / 2});
  auto& highlight = ModelParts::Part(sticker, "Highlight", model.highlight, model.highlightPaint, {0, 0, 0});
  highlight.SetActive(false);
  auto& destination = sticker.GetScene().CreateGameObject("ScannerDestination", &sticker.GetTransform());
  destination.GetTransform().SetLocalPosition({0, 0, ScannerStandOff});
  auto& barcode = sticker.AddComponent<MiniGames::Scanning::Barcode>();
  barcode.highlight = &highlight;
  barcode.scannerDestinationPosition = &destination;
}

}  // namespace

std::vector<engine::Template> GoodsTemplates::Build() {
  std::vector<engine::Template> templates;
  std::size_t index = 0;
  for (const GoodsKind& kind : Kinds) {
    auto model = std::make_shared<const GoodsModel>(MakeModel(kind, index++));
    templates.push_back(
        {kind.name, [model](engine::GameObject& root) {
           ModelParts::Part(root, "Body", model->body, model->bodyPaint, {0, 0, 0});
           ModelParts::Part(root, "Accent", model->accent, model->accentPaint, model->accentPosition);
           if (model->cap) ModelParts::Part(root, "Cap", model->cap, model->accentPaint, model->capPosition);
           AddBody(root, *model);
           auto& sticker = ModelParts::Part(root, "Barcode", model->sticker, model->stickerPaint,
                                            {0, 0, model->stickerDepth + 0.001f});
           AddBarcode(sticker, *model);
         }});
  }
  return templates;
}

}  // namespace Brindle::Scene
