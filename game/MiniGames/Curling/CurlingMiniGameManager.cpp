/*
 * Runs one throw of a stone at scoring targets as a state machine with three drivers: Update reads
 * the pointer and aims, FixedUpdate follows the physics until the stone rests, and the trigger
 * callbacks record walls and targets. The plain path is BeforeInGame, WaitingInput, Pulling,
 * Moving, Stopped, with WallCollided and AlmostStopped before Stopped after a wall hit. Entering
 * Stopped scores the target the stone is in, shows a result and leads to Finish. StartTitleInner
 * has to run first, because it finds the stone that the later steps dereference and undoes the
 * previous throw.
 */
#include "game/MiniGames/Curling/CurlingMiniGameManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Rng.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ColorHsv.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ValueTween.h"
#include "game/Common/Utils/MathUtil.h"
#include "game/Extensions/UiRectExtensions.h"
#include "game/MiniGames/Curling/StoneBehaviour.h"
#include "game/MiniGames/Curling/TargetBehaviour.h"
#include "game/UI/NumberFormat.h"

namespace Brindle::MiniGames::Curling {

namespace {

using engine::Vector2;
using engine::Vector3;
using Enums::CurlingJackpotStateType;

constexpr float InGameStartDelay = 0.1f;
// Has to stay below AlmostStopSpeed, so that a tumbling stone slows through AlmostStopped and gets
// its normal gravity back before it counts as at rest.
constexpr float StopSpeed = 0.1f;
constexpr float AlmostStopSpeed = 1;
constexpr float MaxAimDegrees = 30;
// 1.5π radians of the triangle wave per second: one sweep there and back every 4/3 s.
constexpr float AimSweepRate = 1.5f * 3.14159265358979f;
constexpr float BannerPulse = 0.05f;
constexpr float HintSlideShare = 0.1f;
constexpr float MinArrowWidth = 0.1f;
constexpr std::int32_t TumbleLiftMin = 500;
constexpr std::int32_t TumbleLiftMax = 1000;
constexpr std::int32_t TumbleTorqueMin = -1000;
constexpr std::int32_t TumbleTorqueMax = 1000;
constexpr float BannerSlideTime = 0.1f;
constexpr float CaptionHold = 0.5f;
constexpr float AmountHold = 0.5f;
constexpr float AmountGap = 0.1f;
constexpr float BannerTail = 0.3f;
// Stays a float: DelayCoroutine takes the integer 1 in ScheduleStopTest as one frame.
constexpr float BadResultDelay = 1;
constexpr std::string_view BackHallWallPrefix = "Wall1";

// A touch or the primary button is down. The pointer's stand-in touch is still listed in the frame
// the pointer went up; that frame is already the release.
bool Down(const engine::input::Input& input) {
  return input.GetPointer() || (input.TouchCount() > 0 && !input.GetPointerUp());
}

float Speed(const engine::physics::Rigidbody& body) {
  return glm::length(body.GetVelocity());
}

bool AtRest(const engine::physics::Rigidbody& body) {
  return body.IsSleeping() || Speed(body) < StopSpeed;
}

}  // namespace

const std::vector<Enums::MiniGameStateType>& CurlingMiniGameManager::ApplicableMiniGames() const {
  static const std::vector<Enums::MiniGameStateType> kinds = {Enums::MiniGameStateType::Curling};
  return kinds;
}

// A stone that stops outside the targets leaves the score at 0, which still gives one star; 999
// gives one, 1000 and 2999 give two.
std::int32_t CurlingMiniGameManager::StarCountFor(std::int32_t score) {
  if (score >= 3000) return 3;
  if (score < 1000) return 1;
  return 2;
}

// Grades run downwards, 0 being the best. The bounds are finer than those for stars: 1500 and 2500
// both earn two stars but grade 3 and grade 2.
std::int32_t CurlingMiniGameManager::GradeFor(std::int32_t score) {
  if (score >= 5000) return 0;
  if (score >= 3000) return 1;
  if (score >= 2000) return 2;
  if (score >= 1000) return 3;
  return 4;
}

// Depends on nothing but the time, so the arrow and the throw agree as long as they use one
// sample, as UpdatePulling does.
float CurlingMiniGameManager::AimDegreesAt(float time) {
  return MaxAimDegrees * Common::Utils::MathUtil::TriangleWave(AimSweepRate * time);
}

// The callback mirrors the value into the state field, which InFlight reads. Change the state
// through this property, since writing the field directly would reach no subscriber.
std::shared_ptr<engine::rx::ReactiveProperty<CurlingJackpotStateType>> CurlingMiniGameManager::State() {
  return LazyRP<CurlingJackpotStateType>("State", CurlingJackpotStateType::BeforeInGame,
                                         [this](CurlingJackpotStateType value) { state = value; });
}

std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>> CurlingMiniGameManager::WriteableScore() {
  return LazyRP<std::int32_t>("WriteableScore", 0);
}

MiniGameManagerBase::ReadOnly<std::int32_t> CurlingMiniGameManager::Score() {
  return Lazy<ReadOnly<std::int32_t>>("Score", [this] { return ReadOnly<std::int32_t>(WriteableScore()); });
}

MiniGameManagerBase::ReadOnly<std::int32_t> CurlingMiniGameManager::StarCount() {
  return LazyRORPFrom<std::int32_t>("StarCount",
                                    [this] { return WriteableScore()->AsObservable().Select(StarCountFor); });
}

MiniGameManagerBase::ReadOnly<std::int32_t> CurlingMiniGameManager::Pay() {
  return LazyRORPFrom<std::int32_t>("Pay", [this] { return WriteableScore()->AsObservable(); });
}

// The list is in order of entry, so the last element is the most recently entered target that the
// stone has not left. Null means the throw scores nothing.
TargetBehaviour* CurlingMiniGameManager::ContainerTarget() const {
  return _containerTargets.empty() ? nullptr : _containerTargets.back().Get();
}

engine::Transform& CurlingMiniGameManager::StoneTransform() const {
  return _stoneBehaviour->GetTransform();
}

engine::physics::Rigidbody* CurlingMiniGameManager::StoneRigidbody() const {
  return _stoneBehaviour->Rigidbody();
}

engine::physics::SphereCollider* CurlingMiniGameManager::StoneSlickCollider() const {
  return _stoneBehaviour->SlickCollider();
}

// The result is in degrees per second about the vertical axis: Rotate takes it as it is, and the
// wall hit converts it to radians.
Vector3 CurlingMiniGameManager::AngularVelocity() const {
  // Sideways along the lane, so the spin reads the same whichever way the lane runs.
  const Vector3 velocity = GetTransform().InverseTransformDirection(StoneRigidbody()->GetVelocity());
  return {0, angularVelocityCoefficient * velocity.x, 0};
}

Vector3 CurlingMiniGameManager::InitialParentPosition() {
  return Lazy<Vector3>("InitialParentPosition", [this] { return GetTransform().GetLocalPosition(); });
}

// Taken from the live transform on first use, so the first call has to come before the stone is
// moved. ResetStone makes it in time, and FixedUpdate later measures the drop from the same value.
Vector3 CurlingMiniGameManager::InitialPosition() {
  return Lazy<Vector3>("InitialPosition", [this] { return StoneTransform().GetLocalPosition(); });
}

engine::physics::RigidbodyConstraints CurlingMiniGameManager::InitialConstraints() {
  return Lazy<engine::physics::RigidbodyConstraints>("InitialConstraints",
                                                     [this] { return StoneRigidbody()->GetConstraints(); });
}

Vector3 CurlingMiniGameManager::InitialBannerScale() {
  return Lazy<Vector3>("InitialBannerScale", [this] { return bannerImage->GetTransform().GetLocalScale(); });
}

Vector3 CurlingMiniGameManager::InitialCirclePosition() {
  return Lazy<Vector3>("InitialCirclePosition",
                       [this] { return circleImage->GetTransform().GetLocalPosition(); });
}

void CurlingMiniGameManager::Start() {
  MiniGameManagerBase::Start();
  const auto states = State()->AsObservable();
  AddDisposable(
      states.Select([](CurlingJackpotStateType value) { return value == CurlingJackpotStateType::Pulling; })
          .Subscribe([this](bool pulling) {
            if (arrowImage) arrowImage->SetEnabled(pulling);
            if (gaugeImage) gaugeImage->SetEnabled(pulling);
          }));
  AddDisposable(states
                    .Select([](CurlingJackpotStateType value) {
                      return value == CurlingJackpotStateType::WaitingInput ||
                             value == CurlingJackpotStateType::Pulling;
                    })
                    .Subscribe([this](bool shown) {
                      if (circleImage) circleImage->SetEnabled(shown);
                      // The instructions and the pull area go with the hint, so they never cover
                      // the slide or the result banner.
                      if (bannerImage) bannerImage->GetGameObject().SetActive(shown);
                      if (pullOriginRect) {
                        if (auto* area = pullOriginRect->GetGameObject().GetComponent<engine::ui::Image>())
                          area->SetEnabled(shown);
                      }
                    }));
  // Reduced to a bool and made distinct, so OnStopped runs once on entering Stopped and can run
  // again in a later round after the state has left it.
  AddDisposable(
      states.Select([](CurlingJackpotStateType value) { return value == CurlingJackpotStateType::Stopped; })
          .DistinctUntilChanged()
          .Where([](bool stopped) { return stopped; })
          .Subscribe([this](bool) { OnStopped(); }));
}

void CurlingMiniGameManager::StartTitleInner() {
  State()->SetValue(CurlingJackpotStateType::BeforeInGame);
  WriteableScore()->SetValue(0);
  // Killed before the banner parts are put back below, or a sequence still running would go on
  // moving them and end by calling Finish in the new stage.
  _resultSequence.Kill();
  // Has to precede ResetStone, whose accessors dereference the stone without a check.
  _stoneBehaviour = stoneParent->GetComponentInChildren<Curling::StoneBehaviour>(true);
  if (!_stoneBehaviour)
    throw std::logic_error(GetGameObject().GetName() + " has no stone under its stone parent.");
  _pullOrigin = {0, 0};
  ResetStone();
  if (arrowImage) arrowImage->GetTransform().SetLocalScale({0, 0, 1});
  // Flags and list are cleared by hand, so a stone that ended the last round in a target does not
  // bring that target into the next throw.
  for (const auto& target : targets) {
    if (target) target->ContainsStone()->SetValue(false);
  }
  _containerTargets.clear();
  PlaceLane();
  for (const auto& element : {resultRedBackgroundImageTransform.AsRef(), resultJackpotTextTransform.AsRef(),
                              resultBonusAmountTextTransform.AsRef()}) {
    if (!element) continue;
    // Opposite values on the two sides shift the element without changing its width; it waits
    // here, to one side, until PlayResultBanner slides it in.
    Extensions::SetLeft(*element, ResultUIOverhung);
    Extensions::SetRight(*element, -ResultUIOverhung);
  }
}

void CurlingMiniGameManager::ResetStone() {
  engine::Transform& stone = StoneTransform();
  // The argument is evaluated before the move, so on the first title InitialPosition still sees
  // the authored place.
  stone.SetLocalPosition(InitialPosition());
  stone.SetLocalEulerAngles({0, 0, 0});
  engine::physics::Rigidbody& body = *StoneRigidbody();
  // Read while the body still has its authored constraints; a wall hit lifts them and a lost throw
  // freezes everything, and both are undone from this value.
  const auto constraints = InitialConstraints();
  body.SetVelocity({0, 0, 0});
  body.SetAngularVelocity({0, 0, 0});
  body.SetConstraints(constraints);
  body.SetUseGravity(true);
  StoneSlickCollider()->SetEnabled(true);
}

// An empty slot is itself a child with a known name, so counting children would not do. With no
// children the answer is false.
bool CurlingMiniGameManager::HoldsVegetableShelf() const {
  if (!vegetableShelfParent) return false;
  const auto& children = vegetableShelfParent->GetTransform().Children();
  return std::any_of(children.begin(), children.end(), [this](const engine::Transform* child) {
    return child->GetGameObject().GetName() != emptySlotName;
  });
}

// Starts from the saved position and replaces only z, so calling it every frame does not make the
// lane drift. A vegetable shelf takes precedence over the back hall wall, and with neither the
// lane keeps its authored z.
void CurlingMiniGameManager::PlaceLane() {
  const Vector3 initial = InitialParentPosition();
  float z = initial.z;
  if (HoldsVegetableShelf()) {
    z = vegetableShelfLaneZ;
  } else if (wallParent && wallParent->GetTransform().ChildCount() > 0 &&
             wallParent->GetTransform().GetChild(0).GetGameObject().GetName().starts_with(
                 BackHallWallPrefix)) {
    z = backHallLaneZ;
  }
  GetTransform().SetLocalPosition({initial.x, initial.y, z});
}

void CurlingMiniGameManager::StartInGameInner() {
  // Until the delay is over the state stays BeforeInGame, so pointer input is not read and the
  // lane is still being placed.
  DelayCoroutine(InGameStartDelay, [this] { State()->SetValue(CurlingJackpotStateType::WaitingInput); });
}

void CurlingMiniGameManager::Update() {
  switch (State()->Value()) {
    case CurlingJackpotStateType::WaitingInput:
      UpdateWaitingInput();
      break;
    case CurlingJackpotStateType::Pulling:
      UpdatePulling();
      break;
    case CurlingJackpotStateType::BeforeInGame:
      // The store fills its slots after the first title, and an upgrade bought from the title can
      // open the back hall: the lane follows until play starts.
      PlaceLane();
      break;
    case CurlingJackpotStateType::CameraTweening:
    case CurlingJackpotStateType::Moving:
    case CurlingJackpotStateType::WallCollided:
    case CurlingJackpotStateType::AlmostStopped:
    case CurlingJackpotStateType::Stopped:
    case CurlingJackpotStateType::Finished:
      break;
    default:
      throw std::out_of_range("State: " + std::to_string(static_cast<int>(State()->Value())));
  }
}

void CurlingMiniGameManager::UpdateWaitingInput() {
  const engine::input::Input& input = GetScene().Locate<engine::input::Input>();
  const float time = GetTime().time();
  // Tests for a pointer that is down, not for the moment of the press, so one that slides into the
  // area while held starts the pull too.
  if (Down(input) && pullOriginRect && pullOriginRect->ContainsScreenPoint(input.PointerPosition())) {
    State()->SetValue(CurlingJackpotStateType::Pulling);
    _pullOrigin = input.PointerPosition();
  }
  if (bannerImage) {
    const Vector3 scale = InitialBannerScale();
    // Swings between 0.95 and 1.05 over two seconds. It multiplies the saved scale, as using the
    // current one would compound from frame to frame.
    const float pulse = 1 + BannerPulse * std::sin(3.14159265358979f * time);
    bannerImage->GetTransform().SetLocalScale({scale.x * pulse, scale.y * pulse, scale.z});
  }
  if (circleImage) {
    // Slides down a tenth of the screen once a second, showing the pull.
    const Vector3 initial = InitialCirclePosition();
    // Eases from 0 to 1 within each second and then jumps back: under a parent 1000 high the hint
    // is 50 down at half a second and close to 100 down just before it restarts.
    const float phase = 0.5f * (1 - std::cos(3.14159265358979f * std::fmod(time, 1.0f)));
    const auto* parent = circleImage->GetTransform().GetParent();
    const auto* parentRect =
        parent ? parent->GetGameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    const float height = parentRect ? parentRect->GetRect().Size().y : 0;
    circleImage->GetTransform().SetLocalPosition(
        {initial.x, initial.y - HintSlideShare * height * phase, initial.z});
  }
}

void CurlingMiniGameManager::UpdatePulling() {
  const engine::input::Input& input = GetScene().Locate<engine::input::Input>();
  const Vector2 pointer = input.PointerPosition();
  // A share of the screen width, so the same gesture counts alike at different resolutions: 270
  // pixels on a screen 1080 wide give 0.25. A pointer above the origin gives a negative pull.
  const float pull = (_pullOrigin.y - pointer.y) / static_cast<float>(input.ScreenWidth());
  const float aim = AimDegreesAt(GetTime().time());
  const float radians = glm::radians(aim);
  // The minus on x matches the arrow, which a positive angle about z turns towards negative x: at
  // 30 degrees the direction is (-0.5, 0, 0.87).
  const Vector3 direction{-std::sin(radians), 0, std::cos(radians)};
  const float force = throwingForceMultiplier.y * pull;
  // The release uses the pull and aim of this very frame. The state leaves Pulling here, so the
  // force is applied once per throw.
  if (!Down(input)) {
    State()->SetValue(CurlingJackpotStateType::Moving);
    // Start of the time limit that FixedUpdate checks.
    _thrownAt = GetTime().time();
    StoneRigidbody()->AddForce(GetTransform().TransformDirection(force * direction));
  }
  if (arrowImage) {
    const float length = arrowScaleMultiplier * pull;
    engine::Transform& arrow = arrowImage->GetTransform();
    // The root makes the arrow widen more slowly than it lengthens: length 4 gives width 2. A
    // backward pull makes the length negative, hence the absolute value, while the sign kept in y
    // flips the arrow.
    arrow.SetLocalScale({std::max(MinArrowWidth, std::sqrt(std::abs(length))), length, 1});
    arrow.SetLocalEulerAngles({0, 0, aim});
    // Cyan at no force, towards red as it grows; a backward pull stays cyan.
    arrowImage->SetColor(engine::render::HSVToRGB(1 / (20 * std::max(force, 0.0f) / bestForce + 2), 1, 1));
  }
  if (circleImage) {
    engine::Transform& circle = circleImage->GetTransform();
    const auto* parent = circle.GetParent();
    const auto* parentRect =
        parent ? parent->GetGameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    // The hint follows the pointer in height only, and stays where it is when there is no parent
    // rectangle or the point cannot be converted.
    if (const auto local = parentRect ? parentRect->ScreenPointToLocalPoint(pointer) : std::nullopt) {
      const Vector3 position = circle.GetLocalPosition();
      circle.SetLocalPosition({position.x, local->y, position.z});
    }
  }
}

bool CurlingMiniGameManager::InFlight() const {
  return state == CurlingJackpotStateType::Moving || state == CurlingJackpotStateType::WallCollided ||
         state == CurlingJackpotStateType::AlmostStopped;
}

void CurlingMiniGameManager::FixedUpdate() {
  switch (State()->Value()) {
    case CurlingJackpotStateType::Moving:
      // While sliding, the stone is turned through its transform; after a wall hit the body's own
      // angular velocity takes over.
      StoneTransform().Rotate(GetTime().fixedDeltaTime() * AngularVelocity());
      ScheduleStopTest();
      break;
    case CurlingJackpotStateType::WallCollided: {
      engine::physics::Rigidbody& body = *StoneRigidbody();
      // Stands in for the body's own gravity, which the wall hit switched off.
      body.AddForce(gravity);
      if (Speed(body) < AlmostStopSpeed) {
        State()->SetValue(CurlingJackpotStateType::AlmostStopped);
        body.SetUseGravity(true);
      }
      break;
    }
    case CurlingJackpotStateType::AlmostStopped:
      if (AtRest(*StoneRigidbody())) State()->SetValue(CurlingJackpotStateType::Stopped);
      break;
    case CurlingJackpotStateType::BeforeInGame:
    case CurlingJackpotStateType::CameraTweening:
    case CurlingJackpotStateType::WaitingInput:
    case CurlingJackpotStateType::Pulling:
    case CurlingJackpotStateType::Stopped:
    case CurlingJackpotStateType::Finished:
      break;
    default:
      throw std::out_of_range("State: " + std::to_string(static_cast<int>(State()->Value())));
  }
  // Checked after the switch, because a case above may just have moved the state to Stopped, and
  // such a throw must not be ended a second time.
  if (!InFlight()) return;
  // A stone that went over a wall never comes to rest on a floor, and one that never settles would
  // keep the stage open: either ends the throw where the stone is.
  const float drop =
      InitialPosition().y - GetTransform().InverseTransformPoint(StoneTransform().GetPosition()).y;
  if (drop > lostStoneDrop || GetTime().time() - _thrownAt > throwTimeLimit) EndLostThrow();
}

void CurlingMiniGameManager::ScheduleStopTest() {
  // A frame later, so the test sees the speed after the step that applied the throw.
  DelayCoroutine(1, [this] {
    // Each step in Moving queues a test, so several can be pending. The first to find the stone at
    // rest ends the throw, and the InFlight check turns the later ones into nothing.
    if (InFlight() && AtRest(*StoneRigidbody())) State()->SetValue(CurlingJackpotStateType::Stopped);
  });
}

void CurlingMiniGameManager::EndLostThrow() {
  engine::physics::Rigidbody& body = *StoneRigidbody();
  body.SetVelocity({0, 0, 0});
  body.SetAngularVelocity({0, 0, 0});
  body.SetUseGravity(false);
  body.SetConstraints(engine::physics::RigidbodyConstraints::FreezeAll);
  // Goes through Stopped like a normal throw, so a stone that ran out of time inside a target is
  // still scored. The freeze comes first, so the result is shown where the stone stays.
  State()->SetValue(CurlingJackpotStateType::Stopped);
}

void CurlingMiniGameManager::OnWallTriggerEnter() {
  // Only the first wall counts: the state changes at the end of this method, and later contacts
  // return here.
  if (State()->Value() != CurlingJackpotStateType::Moving) return;
  engine::physics::Rigidbody& body = *StoneRigidbody();
  // Lifted before the pushes below, so that lift and torque can act on every axis.
  body.SetConstraints(engine::physics::RigidbodyConstraints::None);
  // Carries the sideways spin over into the physics body, so the turning does not break off at the
  // moment of contact.
  body.SetAngularVelocity(glm::radians(AngularVelocity()));
  body.AddForce(Vector3(0, static_cast<float>(engine::Random::Range(TumbleLiftMin, TumbleLiftMax)), 0));
  const auto torque = [] {
    return static_cast<float>(engine::Random::Range(TumbleTorqueMin, TumbleTorqueMax));
  };
  const float x = torque();
  const float y = torque();
  const float z = torque();
  body.AddTorque({x, y, z});
  body.SetUseGravity(false);
  // Stays off for the rest of the throw; ResetStone switches it on again.
  StoneSlickCollider()->SetEnabled(false);
  State()->SetValue(CurlingJackpotStateType::WallCollided);
}

void CurlingMiniGameManager::OnTargetTriggerEnter(TargetBehaviour& target) {
  // Where targets overlap, only the one just entered is marked as holding the stone, though the
  // earlier ones stay in the list for the way back.
  for (const auto& zone : targets) {
    if (zone) zone->ContainsStone()->SetValue(zone.Get() == &target);
  }
  _containerTargets.emplace_back(&target);
}

void CurlingMiniGameManager::OnTargetTriggerExit(TargetBehaviour& target) {
  target.ContainsStone()->SetValue(false);
  // The target left need not be the newest. With A and then B entered, leaving B makes A the
  // holder again, while leaving A keeps B.
  const auto first =
      std::find_if(_containerTargets.begin(), _containerTargets.end(),
                   [&target](const engine::Ref<TargetBehaviour>& zone) { return zone.Get() == &target; });
  if (first != _containerTargets.end()) _containerTargets.erase(first);
  if (TargetBehaviour* container = ContainerTarget()) container->ContainsStone()->SetValue(true);
}

void CurlingMiniGameManager::OnStopped() {
  const Vector3 at = StoneTransform().GetPosition();
  TargetBehaviour* zone = ContainerTarget();
  // A miss is shown without the banner and finishes after a delay, with the score still 0.
  if (!zone) {
    ShowPraiseBad(at);
    DelayCoroutine(BadResultDelay, [this] { Finish(); });
    return;
  }
  const std::int32_t score = zone->Score();
  // Set before the result plays, so stars and pay already follow the new score when Finish raises
  // the victory.
  WriteableScore()->SetValue(score);
  if (resultBonusAmountText) resultBonusAmountText->SetText("+" + UI::NumberFormat::Thousands(score));
  ShowPraiseGrade(at, GradeFor(score));
  PlayResultBanner(zone->IsJackpot());
}

void CurlingMiniGameManager::PlayResultBanner(bool jackpot) {
  engine::Scene& scene = GetScene();
  // Builds a tween that moves an element from its current offset to the given one. The element is
  // captured as a Ref and tested on each call, so one that is missing is skipped and the sequence
  // still reaches Finish.
  const auto slide = [&scene](engine::Ref<engine::ui::RectTransform> element, float to) {
    return engine::tween::To(
               scene, [element] { return element ? Extensions::GetLeft(*element) : 0.0f; },
               [element](float offset) {
                 if (!element) return;
                 Extensions::SetLeft(*element, offset);
                 Extensions::SetRight(*element, -offset);
               },
               to, BannerSlideTime)
        .SetEase(engine::tween::Ease::InCubic);
  };
  _resultSequence = engine::tween::Sequence::Create(scene).SetTarget(engine::Ref<engine::Object>(this));
  _resultSequence.Append(slide(resultRedBackgroundImageTransform, 0));
  // The caption adds 0.7 seconds, 0.1 in, 0.5 held and 0.1 out, to the 1.3 seconds of the rest, so
  // a jackpot finishes after about 2 seconds.
  if (jackpot) {
    _resultSequence.Append(slide(resultJackpotTextTransform, 0))
        .AppendInterval(CaptionHold)
        .Append(slide(resultJackpotTextTransform, -ResultUIOverhung));
  }
  // Elements enter from the positive side and leave at the negative one, so StartTitleInner has to
  // move them back before the next banner.
  _resultSequence.Append(slide(resultBonusAmountTextTransform, 0))
      .AppendInterval(AmountHold)
      .Append(slide(resultBonusAmountTextTransform, -ResultUIOverhung))
      .AppendInterval(AmountGap)
      .Append(slide(resultRedBackgroundImageTransform, -ResultUIOverhung))
      .AppendInterval(BannerTail)
      .OnComplete([this] { Finish(); });
}

// Both outcomes of OnStopped end here, a miss included, so a finished throw always counts as a
// victory and only the score tells them apart. The victory is raised while the state is still
// Stopped.
void CurlingMiniGameManager::Finish() {
  InvokeVictoried();
  State()->SetValue(CurlingJackpotStateType::Finished);
}

}  // namespace Brindle::MiniGames::Curling
