#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "game/MiniGames/Sorting/SortingBoardManagerBase.h"

namespace Brindle::Scene {

// The pieces the sorting and shelving sets share: the camera, the hand, the boxes and slots the tap
// ray finds, check marks, the tapping finger, the confetti and the goods shown in the slots. A set is
// laid out under one root: "Boxes/Box n/Slot m" for the manager and the bot, everything drawn beside.
class SortingBoardParts {
 public:
  // Names of the hand and of the boxes' parent under a set's root.
  static constexpr const char* HandName = "Hand";
  static constexpr const char* BoxesName = "Boxes";

  static engine::GameObject& Child(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                   const engine::Vector3& localPosition);
  static engine::render::Camera& Camera(engine::Scene& scene, engine::GameObject& root,
                                        const engine::Vector3& position, const engine::Vector3& target,
                                        float fieldOfView, const engine::Color& clearColor);
  // "Box n" under the root's "Boxes": a collider (centre and size local to the box) and no drawing.
  static engine::GameObject& Box(engine::Scene& scene, engine::GameObject& root, int number,
                                 const engine::Vector3& position, const engine::Vector3& colliderCenter,
                                 const engine::Vector3& colliderSize);
  // "Slot n" of a box: the place a good's centre rests, with the collider the tap ray hits.
  static engine::GameObject& Slot(engine::Scene& scene, engine::GameObject& box, int number,
                                  const engine::Vector3& localPosition, const engine::Vector3& colliderCenter,
                                  const engine::Vector3& colliderSize);
  // A green disc with a white tick, facing the camera from where it stands; starts hidden.
  static engine::GameObject& CheckMark(engine::Scene& scene, engine::GameObject& parent,
                                       const engine::Vector3& position, const engine::Vector3& lookFrom);
  // A pointing finger that taps down again and again towards its object's position; starts hidden.
  static engine::GameObject& Finger(engine::Scene& scene, engine::GameObject& root,
                                    const engine::Vector3& fingertipOffset);
  // Paper pieces of several colours bursting up from a point; starts hidden.
  static engine::GameObject& Confetti(engine::Scene& scene, engine::GameObject& root,
                                      const engine::Vector3& position);
  // The goods of these names, resting still in their slots and scaled to fit a slot of this size.
  static std::vector<engine::Template> DisplayGoods(const std::vector<std::string>& names,
                                                    const engine::Vector3& slotSize);
  // Hands the manager its set: hand, confetti, finger, goods, the root's boxes and the check marks.
  static void Author(MiniGames::Sorting::SortingBoardManagerBase& manager, engine::GameObject& root,
                     engine::GameObject& confetti, engine::GameObject& finger,
                     std::vector<engine::Template> goods, const std::vector<engine::GameObject*>& checkMarks);
};

}  // namespace Brindle::Scene
