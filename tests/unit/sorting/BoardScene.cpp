/*
 * Drives the sorting and shelving boards for tests and reads them back. Current picks the board
 * that handles the stage now selected, and the taps, slot lookups and layout go through it, so
 * they need a current stage of one of these two kinds. Taps end in screen presses followed by a
 * wait, so a test can read the layout right after one.
 */
#include "BoardScene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/Managers/ApplicationManager.h"
#include "game/Managers/MasterDataManager.h"
#include "game/Scene/ShelvingBuilder.h"
#include "game/Scene/SortingBuilder.h"

namespace sorting {

namespace {

// Long enough for a moved good to land.
constexpr int LandingFrames = 24;

// Both builders are passed whatever the stage's kind, because the constructor fetches both
// managers.
testsupport::TestGame::Setup BoardSetup(int stageCount, const std::string& group, int seed) {
  testsupport::TestGame::Setup game = testsupport::TestGame::AtStage(
      group, stageCount,
      {Brindle::Scene::SortingBuilder::Module().build, Brindle::Scene::ShelvingBuilder::Module().build});
  // The fake haptics record every pulse.
  game.fakeServices = true;
  game.seed = static_cast<std::uint64_t>(seed);
  game.firstFrames = 2;
  return game;
}

}  // namespace

BoardScene::BoardScene(int stageCount, const std::string& group, int seed)
    : TestGame(BoardSetup(stageCount, group, seed)),
      boards{&MiniGame<Brindle::MiniGames::Sorting::SortingMiniGameManager>(),
             &MiniGame<Brindle::MiniGames::Shelving::ShelvingMiniGameManager>()} {}

BoardScene::Manager& BoardScene::Current() {
  // The stage is read again on each call, so the answer follows a change of stage.
  const auto kind = managers.masterData->CurrentStage()->Value()->MiniGame();
  for (Manager* board : boards) {
    const auto& kinds = board->ApplicableMiniGames();
    if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) return *board;
  }
  throw std::logic_error("the current stage is not a sorting board");
}

void BoardScene::TapAt(engine::Vector2 screenPoint) {
  TestGame::Tap(screenPoint);
  Frames(LandingFrames);
}

void BoardScene::TapAtWorld(const engine::Vector3& point) {
  // The camera is looked up under the current board, so an object of the other board would be
  // projected through the wrong view.
  TapWorld(*Current().GetGameObject().GetComponentInChildren<engine::render::Camera>(), point);
  Frames(LandingFrames);
}

void BoardScene::Tap(engine::GameObject& slot) {
  const auto* collider = slot.GetComponent<engine::physics::BoxCollider>();
  TapAtWorld(slot.GetTransform().TransformPoint(collider->GetCenter()));
}

void BoardScene::TapBox(engine::GameObject& box) {
  // The sets are built with the camera on their local -z side.
  const auto* collider = box.GetComponent<engine::physics::BoxCollider>();
  // The point lies 0.01 inside the front face: with a depth of 2 it is 0.99 in front of the
  // centre, still within the collider.
  const engine::Vector3 front =
      collider->GetCenter() - engine::Vector3(0, 0, collider->GetSize().z / 2 - 0.01f);
  TapAtWorld(box.GetTransform().TransformPoint(front));
}

engine::GameObject& BoardScene::SlotOf(std::size_t box, std::size_t slot) {
  return *Current().AllSlots().at(box).at(slot);
}

engine::GameObject* BoardScene::GoodIn(engine::GameObject& slot) {
  // Exactly one child counts as a good; none, or more than one, gives nullptr.
  return slot.GetTransform().ChildCount() == 1 ? &slot.GetTransform().GetChild(0).GetGameObject() : nullptr;
}

engine::GameObject* BoardScene::Held() {
  return GoodIn(*Current().holdingTransform);
}

std::vector<std::string> BoardScene::Layout() {
  std::vector<std::string> names;
  for (const auto& slots : Current().AllSlots()) {
    for (const auto& slot : slots) {
      engine::GameObject* good = GoodIn(*slot);
      names.push_back(good ? good->GetName() : std::string());
    }
  }
  return names;
}

}  // namespace sorting
