#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/render/Texture.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/tween/Tween.h"
#include "game/MiniGames/MiniGameManagerBase.h"
#include "game/MiniGames/Wiping/WipingMask.h"

namespace Brindle::MiniGames::Wiping {

enum class WipingState { BeforeInGame = 0, InGame = 1, Finishing = 2, Finished = 3 };

// Wiping: a grimy surface of the shop is wiped clean by dragging a finger over it. The finger clears
// the grime in a brush-sized circle; once nearly all of it is clean the stage is won, with stars by the
// time it took. There is no defeat.
class WipingMiniGameManager : public MiniGameManagerBase {
 public:
  // Seconds between the surface coming clean and the victory.
  static constexpr float FinishDelay = 0.6f;
  static constexpr int MaskWidth = 96;
  static constexpr int MaskHeight = 128;

  // Set by the scene author. The surface is a plane of surfaceSize lying in its object's x-z plane.
  engine::Required<engine::GameObject> surface{this, "surface"};
  engine::Vector2 surfaceSize{1, 1};
  // Brush radius as a share of the surface's width.
  float brushRadius = 0.08f;
  // Share of the surface that must be clean to win.
  float winShare = 0.97f;
  // Seconds of play within which two and three stars are earned; slower wins earn one.
  float threeStarSeconds = 20;
  float twoStarSeconds = 35;
  engine::Color grimeColor{0.4f, 0.33f, 0.22f, 0.94f};
  engine::Required<engine::GameObject> guideAnimation{this, "guideAnimation"};

  WipingMiniGameManager();

  const std::vector<Enums::MiniGameStateType>& ApplicableMiniGames() const override;
  ReadOnly<std::int32_t> StarCount() override { return _starCount; }

  ReadOnly<WipingState> State() { return _state; }
  // Whole per cent of the surface wiped clean.
  ReadOnly<std::int32_t> CleanPercent() { return _cleanPercent; }
  const WipingMask& Mask() const { return _mask; }
  // The grime as the renderer shows it; refreshed in the frames that wipe something.
  const std::shared_ptr<engine::render::Texture>& GrimeTexture() const { return _grimeTexture; }
  // The stars a win after so many seconds of play earns.
  std::int32_t StarsFor(float seconds) const;

 protected:
  void Update() override;
  void StartTitleInner() override;
  void StartInGameInner() override;
  void ContinueInGameInner() override {}

 private:
  // Where the pointer touches the surface, in its texture coordinates; nothing when it is off it.
  std::optional<engine::Vector2> SurfacePoint(engine::Vector2 pointer);
  void Finish();

  WipingMask _mask{MaskWidth, MaskHeight};
  std::shared_ptr<engine::render::Texture> _grimeTexture;
  std::shared_ptr<engine::rx::ReactiveProperty<WipingState>> _state;
  std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>> _cleanPercent;
  std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>> _starCount;
  std::optional<engine::Vector2> _lastPoint;
  float _startedAt = 0;
  engine::tween::Tween _finishTween;
};

}  // namespace Brindle::MiniGames::Wiping
