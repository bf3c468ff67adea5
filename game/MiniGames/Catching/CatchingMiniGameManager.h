#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "game/MiniGames/Catching/CatchingItemBehaviour.h"
#include "game/MiniGames/Quota/QuotaMiniGameManagerBase.h"

namespace Brindle::MiniGames::Catching {

// The catching game: goods come down the line and fall off its end under ten times the normal
// gravity; the player holds a finger on the play area to slide the cart under them.
class CatchingMiniGameManager : public Quota::QuotaMiniGameManagerBase {
 public:
  using CatchingState = Quota::QuotaState;

  // The name of the collider the cart follows the finger on.
  static constexpr const char* RaycastTargetName = "Raycast Target";
  static constexpr float CartSeconds = 0.1f;
  // Kinds of goods drawn for one game.
  static constexpr std::size_t KindsPerGame = 3;

  // Set by the scene author: the cart, moved along its local x.
  engine::Required<engine::GameObject> cart{this, "cart"};
  std::vector<engine::Template> itemPrefabs;

  CatchingMiniGameManager();

  // Catching.
  const std::vector<Enums::MiniGameStateType>& ApplicableMiniGames() const override;
  float GravityMultiplier() const override { return 10; }
  bool UseShadow() const override { return true; }
  engine::render::AmbientSource EnvironmentLightingSource() const override {
    return engine::render::AmbientSource::Sky;
  }

  // Goods to catch on a stage of this day.
  static std::int32_t QuotaFor(std::int32_t dayCount);
  // The kinds drawn for the current game.
  const std::vector<engine::Template>& CurrentPrefabs() const { return _currentPrefabs; }

 protected:
  engine::GameObject& SpawnItem() override;
  void UpdatePlayInput() override;
  void ResetTitle() override;

 private:
  void OnCaught(CatchingItemBehaviour& item);
  void OnDropped(CatchingItemBehaviour& item);

  std::vector<engine::Template> _currentPrefabs;
  engine::tween::Tween _cartTween;
};

}  // namespace Brindle::MiniGames::Catching
