#include "game/MiniGames/Scanning/TutorialVideoPlayer.h"

#include "engine/core/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace Brindle::MiniGames::Scanning {

namespace {

using engine::Vector3;

// The clip, in seconds: the hand drags across while the item turns edge-on and round again, showing
// its barcode side; then the scan flashes and the picture holds.
constexpr float DragStart = 0.4f;
constexpr float DragTime = 1.2f;
constexpr float FlashAt = 2.0f;
constexpr float FlashTime = 1.2f;
constexpr float Length = 4.0f;
constexpr Vector3 HandFrom{-220, -260, 0};
constexpr Vector3 HandTo{220, -260, 0};
constexpr Vector3 EdgeOn{0.08f, 1, 1};
constexpr Vector3 FaceOn{1, 1, 1};

}  // namespace

float TutorialVideoPlayer::ClipLength() const {
  return Length;
}

void TutorialVideoPlayer::OnEnable() {
  Play();
}

void TutorialVideoPlayer::OnDisable() {
  Stop();
}

void TutorialVideoPlayer::Rewind() {
  if (hand) hand->GetTransform().SetLocalPosition(HandFrom);
  if (item) item->GetTransform().SetLocalScale(FaceOn);
  if (barcodeFlash) barcodeFlash->SetActive(false);
  if (item && item->GetTransform().ChildCount() > 0)
    item->GetTransform().GetChild(0).GetGameObject().SetActive(false);
}

void TutorialVideoPlayer::Play() {
  Stop();
  if (!hand || !item) return;
  engine::Transform& handTransform = hand->GetTransform();
  engine::Transform& itemTransform = item->GetTransform();
  const engine::Ref<engine::GameObject> barcodeSide =
      itemTransform.ChildCount() > 0 ? &itemTransform.GetChild(0).GetGameObject() : nullptr;
  const engine::Ref<engine::GameObject> flash = barcodeFlash;
  _clip =
      engine::tween::Sequence::Create(GetScene())
          .Insert(
              DragStart,
              engine::tween::LocalMove(handTransform, HandTo, DragTime).SetEase(engine::tween::Ease::InCubic))
          .Insert(
              DragStart,
              engine::tween::Scale(itemTransform, EdgeOn, DragTime / 2).SetEase(engine::tween::Ease::InQuad))
          .InsertCallback(DragStart + DragTime / 2,
                          [barcodeSide] {
                            if (barcodeSide) barcodeSide->SetActive(true);
                          })
          .Insert(DragStart + DragTime / 2, engine::tween::Scale(itemTransform, FaceOn, DragTime / 2))
          .InsertCallback(FlashAt,
                          [flash] {
                            if (flash) flash->SetActive(true);
                          })
          .InsertCallback(FlashAt + FlashTime,
                          [flash] {
                            if (flash) flash->SetActive(false);
                          })
          .InsertCallback(Length, [] {})
          .SetUpdate(true)
          .SetTarget(engine::Ref<engine::Object>(this));
}

void TutorialVideoPlayer::Stop() {
  _clip.Kill();
  Rewind();
}

}  // namespace Brindle::MiniGames::Scanning
