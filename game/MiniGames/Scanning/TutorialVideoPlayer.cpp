/*
 * Plays a looped-free tutorial clip built from tweens instead of a video file: a hand swipes, a
 * drawn box turns its barcode into view and a beam scans it. Enabling the component starts the
 * clip and disabling it stops it. Play lays the steps out on one sequence at the times given by
 * the constants, and SetTurn draws the box for each value of the turn. Both Play and Stop go
 * through Rewind, so a clip starts from the same picture.
 */
#include "game/MiniGames/Scanning/TutorialVideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTween.h"

namespace Brindle::MiniGames::Scanning {

namespace {

using engine::Vector3;

// The clip, in seconds: the finger presses, swipes across while the item turns its barcode into
// view, lifts off; the beam passes over the barcode, the tick shows and the picture holds.
constexpr float PressAt = 0.3f;
// The steps join up: the swipe ends at 0.45 + 1.3 = 1.75 s, the lift at 2.1 s, just as the beam
// starts, and the beam at 2.7 s, which leaves 1.3 s of still picture up to Length.
constexpr float PressTime = 0.15f;
constexpr float SwipeAt = 0.45f;
constexpr float SwipeTime = 1.3f;
constexpr float LiftTime = 0.35f;
constexpr float BeamAt = 2.1f;
constexpr float BeamTime = 0.6f;
constexpr float Length = 4.0f;
constexpr Vector3 Pressed{0.9f, 0.9f, 1};
constexpr Vector3 Released{1, 1, 1};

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

// At turn 0.5 the angle is 45 degrees: both faces are 0.71 of faceWidth wide, with centres 0.35 of
// it to the left and right, so they meet in the middle. Turn 0 shows just the front, turn 1 just
// the barcode.
void TutorialVideoPlayer::SetTurn(float turn) {
  _turn = std::clamp(turn, 0.0f, 1.0f);
  // Seen from the front, a box turning about its upright axis: the faces' widths follow the cosine
  // and sine of the angle, meeting at the edge between them.
  const float angle = _turn * std::numbers::pi_v<float> / 2;
  const float half = faceWidth / 2;
  if (frontFace) {
    frontFace->SetSizeDelta({faceWidth * std::cos(angle), frontFace->GetSizeDelta().y});
    frontFace->SetAnchoredPosition({-half * std::sin(angle), frontFace->GetAnchoredPosition().y});
  }
  if (barcodeFace) {
    barcodeFace->SetSizeDelta({faceWidth * std::sin(angle), barcodeFace->GetSizeDelta().y});
    barcodeFace->SetAnchoredPosition({half * std::cos(angle), barcodeFace->GetAnchoredPosition().y});
  }
}

void TutorialVideoPlayer::SetCaption(const std::string& text) {
  if (caption) caption->SetText(text);
}

void TutorialVideoPlayer::Rewind() {
  if (hand) {
    hand->GetTransform().SetLocalPosition(handFrom);
    hand->GetTransform().SetLocalScale(Released);
  }
  SetTurn(0);
  if (scanBeam) {
    scanBeam->GetTransform().SetLocalPosition(beamFrom);
    scanBeam->SetActive(false);
  }
  if (scanFlash) scanFlash->SetActive(false);
  SetCaption(turnCaption);
}

void TutorialVideoPlayer::Play() {
  // Kills a running clip and puts the parts back at their start, from which the tweens set out.
  Stop();
  if (!hand || !scanBeam) return;
  engine::Scene& scene = GetScene();
  engine::Transform& finger = hand->GetTransform();
  const engine::Ref<TutorialVideoPlayer> self(this);
  // SetUpdate keeps the clip running on real time while game time is held still. The empty
  // callback at Length stretches the sequence to 4 s, past the beam's end.
  _clip = engine::tween::Sequence::Create(scene)
              .Insert(PressAt, engine::tween::Scale(finger, Pressed, PressTime))
              .Insert(SwipeAt, engine::tween::LocalMove(finger, handTo, SwipeTime))
              .Insert(SwipeAt, engine::tween::To(
                                   scene, [this] { return Turn(); }, [this](float turn) { SetTurn(turn); },
                                   1.0f, SwipeTime))
              .InsertCallback(SwipeAt + SwipeTime,
                              [self] {
                                if (self) self->SetCaption(self->holdCaption);
                              })
              .Insert(SwipeAt + SwipeTime, engine::tween::LocalMove(finger, handAway, LiftTime))
              .Insert(SwipeAt + SwipeTime, engine::tween::Scale(finger, Released, PressTime))
              .InsertCallback(BeamAt,
                              [self] {
                                if (self && self->scanBeam) self->scanBeam->SetActive(true);
                              })
              .Insert(BeamAt, engine::tween::LocalMove(scanBeam->GetTransform(), beamTo, BeamTime)
                                  .SetEase(engine::tween::Ease::Linear))
              .InsertCallback(BeamAt + BeamTime,
                              [self] {
                                if (!self) return;
                                if (self->scanBeam) self->scanBeam->SetActive(false);
                                if (self->scanFlash) self->scanFlash->SetActive(true);
                                self->SetCaption(self->scannedCaption);
                              })
              .InsertCallback(Length, [] {})
              .SetUpdate(true)
              .SetTarget(engine::Ref<engine::Object>(this));
}

void TutorialVideoPlayer::Stop() {
  // Killed before the rewind, or the running tweens would move the parts off their start again.
  _clip.Kill();
  Rewind();
}

}  // namespace Brindle::MiniGames::Scanning
