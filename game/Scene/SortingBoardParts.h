#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "game/MiniGames/MiniGameModule.h"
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

  // The tiled floor and the painted wall behind the set, their materials named after the place
  // ("Aisle Floor", "Aisle Wall").
  static void Room(engine::GameObject& root, const std::string& place, const engine::Color& tile,
                   const engine::Color& grout, const engine::Color& wall, float backWallZ);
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
  // What a set adds once its boxes stand: where the hand holds a good, where the finger's tip rests
  // above a slot, where the confetti bursts, and the goods with the size of slot they are fitted to.
  struct Finish {
    engine::Vector3 handPosition;
    engine::Vector3 fingertipAbove;
    engine::Vector3 confettiPosition;
    std::vector<std::string> goodsNames;
    engine::Vector3 goodsFit;
  };
  // Adds the hand, finger and confetti under the root and hands the manager its set: those, the goods,
  // the root's boxes and the check marks.
  static void Complete(MiniGames::Sorting::SortingBoardManagerBase& manager, engine::GameObject& root,
                       const Finish& finish, const std::vector<engine::GameObject*>& checkMarks);
  // The module table's entry of a set: its kind, built by build and moved to place, played by the
  // tapping bot.
  static MiniGames::MiniGameModule Module(
      std::string name, Enums::MiniGameStateType kind, const char* objectName, const engine::Vector3& place,
      std::function<MiniGames::Sorting::SortingBoardManagerBase&(engine::Scene&)> build);
};

}  // namespace Brindle::Scene
