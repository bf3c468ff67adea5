/*
 * Sends shoppers out at random intervals while the current mini-game shows them and the interior
 * is not being updated. Start ties the object's active state to those two conditions and prepares
 * the templates' animation controllers. Update then runs a timer that calls Spawn, which places a
 * random template near the spawner and draws the next interval.
 */
#include "game/Behaviours/Customers/CustomerSpawnerBehaviour.h"

#include "engine/core/EulerAngles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rng.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/rx/CombineLatest.h"
#include "game/Behaviours/Customers/ShopperAnimator.h"
#include "game/MiniGames/MiniGameModuleTable.h"

namespace Brindle::Behaviours {

namespace {

using Enums::MiniGameStateType;
using Enums::SceneStateType;

// Hands the controller to the animator of every copy the template builds.
void GiveController(engine::Template& character,
                    std::shared_ptr<const ShopperAnimationController> controller) {
  // The existing build step is captured by value and run first, because the animator it may create
  // has to exist before it can be given the controller.
  character.build = [build = character.build, controller](engine::GameObject& root) {
    if (build) build(root);
    if (auto* animator = root.GetComponentInChildren<ShopperAnimator>(true))
      animator->controller = controller;
  };
}

}  // namespace

void CustomerSpawnerBehaviour::Start() {
  AddDisposable(engine::rx::CombineLatest(applicationManager->MiniGameState()->AsObservable(),
                                          applicationManager->SceneState()->AsObservable(),
                                          [](MiniGameStateType kind, SceneStateType state) {
                                            return MiniGames::MiniGameModuleTable::ShowsShoppers(kind) &&
                                                   state != SceneStateType::UpdateInterior;
                                          })
                    .Subscribe([this](bool active) { GetGameObject().SetActive(active); }));
  // Done once, since each call wraps the build steps again.
  AssignControllers();
}

void CustomerSpawnerBehaviour::AssignControllers() {
  const int count = static_cast<int>(characters.size());
  const int half = count / 2;
  // The middle template and the last keep the controller they were authored with.
  for (int index = 0; index <= count - 2; ++index) {
    // With five templates half is 2: templates 0 and 1 get fAnim, 3 gets mAnim, and 2 and 4 are
    // left alone.
    if (index < half) GiveController(characters[static_cast<std::size_t>(index)], fAnim);
    if (index > half) GiveController(characters[static_cast<std::size_t>(index)], mAnim);
  }
}

void CustomerSpawnerBehaviour::Update() {
  if (_timeCounter > _randomTime) Spawn();
  _timeCounter += GetTime().deltaTime();
}

void CustomerSpawnerBehaviour::Spawn() {
  // The last template is never sent, so one alone sends nobody.
  const auto spawnable = static_cast<std::int32_t>(characters.size()) - 1;
  // Returning here leaves the timer running, so Update tries again on the next frame.
  if (spawnable < 1) return;
  const engine::Template& character =
      characters[static_cast<std::size_t>(engine::Random::Range(0, spawnable))];
  engine::Transform& spawner = GetTransform();
  // Spreads arrivals up to one unit either way along the spawner's own right axis, so they follow
  // its rotation.
  const engine::Vector3 position =
      spawner.GetPosition() + spawner.Right() * engine::Random::Range(-1.0f, 1.0f);
  const engine::Quaternion turn =
      engine::EulerToQuaternion({0, engine::Random::Range(-deviation, deviation), 0});
  engine::GameObject& shopper =
      GetScene().Instantiate(character, nullptr, position, spawner.GetRotation() * turn);
  engine::Transform& placed = shopper.GetTransform();
  // Scaled as the spawner is, then parented keeping that world size.
  placed.SetLocalScale(placed.GetLocalScale() * spawner.GetLocalScale());
  // Keeping the world size matters because the spawner's scale is already multiplied in and would
  // otherwise apply twice.
  placed.SetParent(&spawner, true);
  // A fresh wait is drawn for each shopper, so the gaps between arrivals vary.
  _randomTime = engine::Random::Range(intervalMin, intervalMax);
  _timeCounter = 0;
}

}  // namespace Brindle::Behaviours
