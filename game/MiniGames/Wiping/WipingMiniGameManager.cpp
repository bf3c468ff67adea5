/*
 * Turns pointer drags into wiped cells and the wiped share into a win. While the state is InGame,
 * Update projects the pointer onto the surface, strokes the mask from the previous point, and
 * refreshes the texture and percentage if anything came off. Reaching winShare calls Finish, which
 * fixes the stars and announces the victory after a delay. StartTitleInner undoes all of this for
 * the next stage, and StartInGameInner starts the clock.
 */
#include "game/MiniGames/Wiping/WipingMiniGameManager.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/DelayedCall.h"

namespace Brindle::MiniGames::Wiping {

WipingMiniGameManager::WipingMiniGameManager()
    : _grimeTexture(std::make_shared<engine::render::Texture>(MaskWidth, MaskHeight)),
      _state(std::make_shared<engine::rx::ReactiveProperty<WipingState>>(WipingState::BeforeInGame)),
      _cleanPercent(std::make_shared<engine::rx::ReactiveProperty<std::int32_t>>(0)),
      _starCount(std::make_shared<engine::rx::ReactiveProperty<std::int32_t>>(3)) {
  AddDisposables(_state, _cleanPercent, _starCount);
  // The mask starts fully dirty, so the texture matches it from the outset. StartTitleInner writes
  // it again with the colour set by then.
  _mask.WriteTo(*_grimeTexture, grimeColor);
}

const std::vector<Enums::MiniGameStateType>& WipingMiniGameManager::ApplicableMiniGames() const {
  static const std::vector<Enums::MiniGameStateType> kinds{Enums::MiniGameStateType::Wiping};
  return kinds;
}

std::int32_t WipingMiniGameManager::StarsFor(float seconds) const {
  // Both limits are inclusive: with the defaults, 20 seconds still earns three stars, 20.1 earns
  // two and 35.1 earns one.
  if (seconds <= threeStarSeconds) return 3;
  if (seconds <= twoStarSeconds) return 2;
  return 1;
}

void WipingMiniGameManager::StartTitleInner() {
  // Killed first, so that a victory still pending from the previous stage cannot fire into the new
  // one.
  _finishTween.Kill();
  _state->SetValue(WipingState::BeforeInGame);
  _mask.Reset();
  _mask.WriteTo(*_grimeTexture, grimeColor);
  _cleanPercent->SetValue(0);
  _starCount->SetValue(3);
  _lastPoint.reset();
  if (guideAnimation) guideAnimation->SetActive(false);
}

void WipingMiniGameManager::StartInGameInner() {
  _state->SetValue(WipingState::InGame);
  _startedAt = GetTime().time();
  _lastPoint.reset();
  if (guideAnimation) guideAnimation->SetActive(true);
}

std::optional<engine::Vector2> WipingMiniGameManager::SurfacePoint(engine::Vector2 pointer) {
  engine::render::Camera* camera = MiniGameCamera();
  if (!camera || !surface) return std::nullopt;
  const engine::render::Ray ray = camera->ScreenPointToRay(pointer);
  const engine::Transform& plane = surface->GetTransform();
  const engine::Vector3 normal = plane.Up();
  const float facing = glm::dot(ray.direction, normal);
  // A ray almost parallel to the plane has no usable hit, and dividing by so small a value would
  // throw the point far away.
  if (std::abs(facing) < 1e-5f) return std::nullopt;
  const float distance = glm::dot(plane.GetPosition() - ray.origin, normal) / facing;
  // A negative distance puts the plane behind the ray's origin.
  if (distance < 0) return std::nullopt;
  const engine::Vector3 local = plane.InverseTransformPoint(ray.GetPoint(distance));
  // The surface's centre maps to (0.5, 0.5). v runs against local z: z at half the depth gives v =
  // 0, the texture's first row.
  const engine::Vector2 uv{local.x / surfaceSize.x + 0.5f, 0.5f - local.z / surfaceSize.y};
  // A finger a little off the edge still wipes the edge.
  const float slack = brushRadius;
  if (uv.x < -slack || uv.x > 1 + slack || uv.y < -slack || uv.y > 1 + slack) return std::nullopt;
  return uv;
}

void WipingMiniGameManager::Update() {
  if (_state->Value() != WipingState::InGame) return;
  const engine::input::Input& input = GetScene().Locate<engine::input::Input>();
  if (!input.GetPointer()) {
    // Forgetting the point on release, as when the finger leaves the surface, makes the next touch
    // start a new stroke instead of wiping a line across the gap.
    _lastPoint.reset();
    return;
  }
  const std::optional<engine::Vector2> point = SurfacePoint(input.PointerPosition());
  if (!point) {
    _lastPoint.reset();
    return;
  }
  if (guideAnimation) guideAnimation->SetActive(false);
  const int cleared = _mask.ClearStroke(_lastPoint.value_or(*point), *point, brushRadius);
  _lastPoint = point;
  // Without newly cleared cells the share cannot have changed, so the texture write and the win
  // test are skipped.
  if (cleared == 0) return;
  _mask.WriteTo(*_grimeTexture, grimeColor);
  const float share = _mask.CleanShare();
  // Rounded down, so a share of 0.969 reads 96 and 100 appears only when no cell is dirty.
  _cleanPercent->SetValue(static_cast<std::int32_t>(std::floor(share * 100)));
  if (share >= winShare) Finish();
}

void WipingMiniGameManager::Finish() {
  // The stars are set before the state changes, so they are ready for whoever reacts to Finishing.
  // That state also stops Update, so the delay does not count towards the time and Finish is not
  // entered again.
  _starCount->SetValue(StarsFor(GetTime().time() - _startedAt));
  _state->SetValue(WipingState::Finishing);
  _finishTween = engine::tween::DelayedCall(GetScene(), FinishDelay, [self = engine::Ref(this)] {
    if (!self) return;
    self->_state->SetValue(WipingState::Finished);
    self->InvokeVictoried();
  });
  _finishTween.SetTarget(engine::Ref<engine::Object>(this));
}

}  // namespace Brindle::MiniGames::Wiping
