/*
 * Makes the physical pieces of a conveyor line: plain collider boxes, and a belt that joins
 * collider, striped mesh and ConveyorScript on one object. The belt is modelled lying along its
 * local y and then turned, so its sizes are in that turned frame.
 */
#include "game/Scene/ConveyorLineParts.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ProceduralTextures.h"
#include "game/Scene/ModelParts.h"
#include "game/Scene/SetParts.h"

namespace Brindle::Scene {

namespace {

constexpr float BeltThickness = 0.4f;
constexpr engine::Color BeltRubber{0.22f, 0.23f, 0.26f, 1};
constexpr engine::Color BeltRib{0.32f, 0.33f, 0.37f, 1};
// Sets both the texture scale and the scroll constant in Belt, which keeps the ribs in step with
// the belt.
constexpr float RibsPerUnit = 1.5f;

}  // namespace

// Adds no mesh, so whatever should be seen is up to the caller.
engine::GameObject& ConveyorLineParts::Solid(engine::Scene& scene, engine::GameObject& parent,
                                             const std::string& name, const engine::Vector3& center,
                                             const engine::Vector3& size) {
  engine::GameObject& solid = SetParts::Child(scene, parent, name, center);
  solid.AddComponent<engine::physics::BoxCollider>().SetSize(size);
  return solid;
}

MiniGames::Scanning::ConveyorScript& ConveyorLineParts::Belt(engine::Scene& scene, engine::GameObject& parent,
                                                             const engine::Vector3& topCenter, float width,
                                                             float length, float speed) {
  engine::GameObject& belt =
      SetParts::Child(scene, parent, "Main Conveyor", topCenter - engine::Vector3{0, BeltThickness / 2, 0});
  // The belt carries along its local -y: turned a quarter about x, that is world -z.
  belt.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), engine::Vector3{1, 0, 0}));
  // In the turned frame local y runs along the line and local z is vertical, hence length second
  // and thickness last.
  const engine::Vector3 size{width, length, BeltThickness};
  belt.AddComponent<engine::physics::BoxCollider>().SetSize(size);
  auto surface = ModelParts::Paint("Belt", {1, 1, 1, 1});
  surface->SetTexture(engine::render::textures::Stripes(64, 8, BeltRubber, BeltRib));
  // One texture repeat holds 8 stripes, so a belt 16 long needs 16 * 1.5 / 8 = 3 repeats.
  surface->SetTextureScale({1, length * RibsPerUnit / 8});
  belt.AddComponent<engine::render::MeshRenderer>(
      ModelParts::Share(engine::render::meshes::Box(size)),
      std::vector<std::shared_ptr<engine::render::Material>>{surface});
  auto& conveyor = belt.AddComponent<MiniGames::Scanning::ConveyorScript>();
  conveyor.conveyorDriveSpeed = speed;
  // Texture repeats per unit of length, 0.1875, the same ratio as in the scale above.
  conveyor.conveyorBeltMaterialOffsetConstant = RibsPerUnit / 8;
  return conveyor;
}

}  // namespace Brindle::Scene
