#include "CurlingScene.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Time.h"
#include "game/Scene/CurlingBuilder.h"

namespace curling {

namespace {

using Brindle::Enums::CurlingJackpotStateType;

constexpr int PullFrames = 6;
constexpr int AimWaitFrames = 120;

testsupport::TestGame::Setup CurlingSetup(int goodsLevel, int seed) {
  testsupport::TestGame::Setup game = testsupport::TestGame::AtStage(
      "MasterDataM", CurlingScene::CurlingStage, {Brindle::Scene::CurlingBuilder::Module().build});
  game.save->values.emplace_back("GoodsLevel", goodsLevel);
  game.parts = {Brindle::Scene::GamePart::Store};
  game.seed = static_cast<std::uint64_t>(seed);
  return game;
}

}  // namespace

CurlingScene::CurlingScene(int goodsLevel, int seed)
    : TestGame(CurlingSetup(goodsLevel, seed)),
      manager(&MiniGame<Brindle::MiniGames::Curling::CurlingMiniGameManager>()) {}

void CurlingScene::StartPlay() {
  Start(2);
  if (!RunUntil([this] { return State() == CurlingJackpotStateType::WaitingInput; }, 60))
    throw std::runtime_error("the stone never waited for the pull");
}

void CurlingScene::Throw(float pullShare, float aimDegrees) {
  const engine::ui::Rect area = manager->pullOriginRect->GetScreenRect();
  const engine::Vector2 start{(area.min.x + area.max.x) / 2, area.min.y + 0.85f * area.Height()};
  const float pull = pullShare * static_cast<float>(Input().ScreenWidth());
  Press(start);
  for (int frame = 1; frame <= PullFrames; ++frame) {
    Move(start - engine::Vector2(0, pull * static_cast<float>(frame) / PullFrames));
  }
  // Lets go in the frame whose aim is nearest the wanted one: the next frame's would be further off.
  onInput = [this, aimDegrees](engine::input::Input& input) {
    using Brindle::MiniGames::Curling::CurlingMiniGameManager;
    const float now = GetScene().GetTime().time();
    const float miss = std::abs(CurlingMiniGameManager::AimDegreesAt(now) - aimDegrees);
    const float nextMiss = std::abs(CurlingMiniGameManager::AimDegreesAt(now + FrameTime) - aimDegrees);
    if (input.GetPointer() && miss < 1 && miss <= nextMiss) input.InjectRelease();
  };
  for (int frame = 0; frame < AimWaitFrames && Input().GetPointer(); ++frame) Frame();
  onInput = nullptr;
  if (Input().GetPointer()) throw std::runtime_error("the aim never came round");
}

}  // namespace curling
