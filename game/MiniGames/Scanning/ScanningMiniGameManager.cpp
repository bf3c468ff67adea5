/*
 * Runs a checkout stage as a small state machine stepped from Update. In None it takes the
 * sensor's top item and starts the timer; in Holding it waits for IsOK; in Scanning the
 * ScanHoldingItem routine scores and removes the item, then returns to None or moves on to
 * SceneTransition. State and counters live in reactive properties that are written here and handed
 * out read only, and thresholds and stars are derived from them. The tutorial messages are worked
 * out from the scan times.
 */
#include "game/MiniGames/Scanning/ScanningMiniGameManager.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/Rng.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/rx/CombineLatest.h"
#include "engine/rx/MessageBroker.h"
#include "engine/tween/DelayedCall.h"
#include "engine/tween/ValueTween.h"
#include "game/Common/Utils/HapticUtil.h"
#include "game/Constants/Values.h"
#include "game/Enums/SceneStateType.h"
#include "game/Managers/ApplicationManager.h"
#include "game/MessageArgs/ScanMotionMessageArgs.h"
#include "game/MiniGames/Scanning/Item.h"
#include "game/MiniGames/Scanning/RandomCustomerBehaviour.h"
#include "game/MiniGames/Scanning/RotationManager.h"
#include "game/MiniGames/Scanning/StopSensor.h"

namespace Brindle::MiniGames::Scanning {

namespace {

using Enums::GameStateType;
using Enums::MiniGameStateType;
using StageRecord = Managers::MasterDataManager::StageRecord;

constexpr std::int32_t PointsPerStar1 = 100;
constexpr std::int32_t PointsPerStar2 = 150;
constexpr std::int32_t PointsPerStar3 = 200;
constexpr std::int32_t EarningStep = 10;
// Must stay below SceneTransitionDelay (0.25 s against 0.7 s), since the stars are read from the
// score once that delay ends.
constexpr float ScoreCountingTime = 0.25f;
constexpr float CashierPause = 0.2f;
constexpr float ScanPulseIntensity = 0.85f;
constexpr float ScanPulseSharpness = 0;
constexpr float DonePulseSharpness = 0.3f;
// Stand-in for "never scanned" in the tutorial timings: far enough back that no window matches.
constexpr float NeverScannedOffset = 100;
constexpr std::int32_t TutorialStage = 1;

}  // namespace

ScanningMiniGameManager::ScanningMiniGameManager()
    : _showTutorialVideo(std::make_shared<engine::rx::ReactiveProperty<bool>>(false)) {
  AddDisposable(_showTutorialVideo);
}

const std::vector<MiniGameStateType>& ScanningMiniGameManager::ApplicableMiniGames() const {
  static const std::vector<MiniGameStateType> kinds = {MiniGameStateType::Scanning,
                                                       MiniGameStateType::ScanningVIP};
  return kinds;
}

// The cast drops the fraction before the multiplication, so earnings go in steps of 10: a quotient
// of 12.7 becomes 12 and pays 120. The time must be above zero; ScanHoldingItem measures it after
// waiting scannerInTime.
std::int32_t ScanningMiniGameManager::EarningFor(float elapsedSeconds) {
  return static_cast<std::int32_t>(static_cast<float>(Constants::Values::EarningScoreMultiplier) /
                                   elapsedSeconds) *
         EarningStep;
}

// The item count is multiplied in and divided out again, so for a positive count the limits are
// 400, 200, 150 and 100 points per scan: 180 points give grade 2. A count of zero would divide by
// zero.
std::int32_t ScanningMiniGameManager::GradeFor(std::int32_t earning, std::int32_t itemsPerStage) {
  const std::int32_t threshold1 = itemsPerStage * PointsPerStar1;
  const std::int32_t threshold2 = itemsPerStage * PointsPerStar2;
  const std::int32_t threshold3 = itemsPerStage * PointsPerStar3;
  if (earning >= 2 * threshold3 / itemsPerStage) return 0;
  if (earning >= threshold3 / itemsPerStage) return 1;
  if (earning >= threshold2 / itemsPerStage) return 2;
  if (earning >= threshold1 / itemsPerStage) return 3;
  return 4;
}

// Tested from the highest limit down. With 10 items the limits are 1000, 1500 and 2000, so a score
// of 1490 gives one star.
std::int32_t ScanningMiniGameManager::StarCountFor(std::int32_t score, std::int32_t itemsPerStage) {
  if (score >= itemsPerStage * PointsPerStar3) return 3;
  if (score >= itemsPerStage * PointsPerStar2) return 2;
  if (score >= itemsPerStage * PointsPerStar1) return 1;
  return 0;
}

// Surrounding whitespace and one leading plus are dropped, then the whole rest must be a number:
// +12 gives 12, while an empty text, 12x or a number too large for 32 bits gives the default of
// 10. Zero or a negative count throws instead.
std::int32_t ScanningMiniGameManager::ParseItemsPerStage(const std::string& parameters) {
  std::string_view text = parameters;
  const auto isSpace = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // from_chars reads a minus sign but not a plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return DefaultItemsPerStage;
  // The loader rejects such tables; a stage without items could never end.
  if (count <= 0)
    throw std::invalid_argument("a checkout stage needs at least one item, found " + parameters);
  return count;
}

float ScanningMiniGameManager::Now() const {
  return GetTime().time();
}

std::shared_ptr<engine::rx::ReactiveProperty<GameStateType>> ScanningMiniGameManager::WriteableGameState() {
  return LazyRP<GameStateType>("WriteableGameState", GameStateType::None);
}
ScanningMiniGameManager::ReadOnly<GameStateType> ScanningMiniGameManager::GameState() {
  return Lazy<ReadOnly<GameStateType>>("GameState",
                                       [this] { return ReadOnly<GameStateType>(WriteableGameState()); });
}

ScanningMiniGameManager::Writeable ScanningMiniGameManager::WriteableScore() {
  return LazyRP<std::int32_t>("WriteableScore", 0);
}
ScanningMiniGameManager::ReadOnly<std::int32_t> ScanningMiniGameManager::Score() {
  return Lazy<ReadOnly<std::int32_t>>("Score", [this] { return ReadOnly<std::int32_t>(WriteableScore()); });
}

ScanningMiniGameManager::Writeable ScanningMiniGameManager::WriteableScannedCount() {
  return LazyRP<std::int32_t>("WriteableScannedCount", 0);
}
ScanningMiniGameManager::ReadOnly<std::int32_t> ScanningMiniGameManager::ScannedCount() {
  return Lazy<ReadOnly<std::int32_t>>("ScannedCount",
                                      [this] { return ReadOnly<std::int32_t>(WriteableScannedCount()); });
}

ScanningMiniGameManager::Writeable ScanningMiniGameManager::WriteableEarningScore() {
  return LazyRP<std::int32_t>("WriteableEarningScore", 0);
}
ScanningMiniGameManager::ReadOnly<std::int32_t> ScanningMiniGameManager::EarningScore() {
  return Lazy<ReadOnly<std::int32_t>>("EarningScore",
                                      [this] { return ReadOnly<std::int32_t>(WriteableEarningScore()); });
}

ScanningMiniGameManager::ReadOnly<std::int32_t> ScanningMiniGameManager::ItemsPerStage() {
  return LazyRORPFrom<std::int32_t>("ItemsPerStage", [this] {
    return MiniGameParameters()->AsObservable().Select(
        [](const std::string& parameters) { return ParseItemsPerStage(parameters); });
  });
}

ScanningMiniGameManager::ReadOnly<std::int32_t> ScanningMiniGameManager::StarThreshold(
    const char* name, std::int32_t pointsPerItem) {
  return LazyRORPFrom<std::int32_t>(name, [this, pointsPerItem] {
    return ItemsPerStage()->AsObservable().Select(
        [pointsPerItem](std::int32_t items) { return items * pointsPerItem; });
  });
}
ScanningMiniGameManager::ReadOnly<std::int32_t> ScanningMiniGameManager::StarThreshold1() {
  return StarThreshold("StarThreshold1", PointsPerStar1);
}
ScanningMiniGameManager::ReadOnly<std::int32_t> ScanningMiniGameManager::StarThreshold2() {
  return StarThreshold("StarThreshold2", PointsPerStar2);
}
ScanningMiniGameManager::ReadOnly<std::int32_t> ScanningMiniGameManager::StarThreshold3() {
  return StarThreshold("StarThreshold3", PointsPerStar3);
}

ScanningMiniGameManager::ReadOnly<std::int32_t> ScanningMiniGameManager::StarCount() {
  return LazyRORPFrom<std::int32_t>("StarCount", [this] {
    // Recomputed when either source changes, so the stars can rise while the score is still being
    // counted up.
    return engine::rx::CombineLatest(Score()->AsObservable(), ItemsPerStage()->AsObservable(), &StarCountFor);
  });
}

ScanningMiniGameManager::ReadOnly<bool> ScanningMiniGameManager::IsVIP() {
  return LazyRORPFrom<bool>("IsVIP", [this] {
    return masterDataManager->CurrentStage()->AsObservable().Select(
        [](const StageRecord& stage) { return stage->IsVIP(); });
  });
}

ScanningMiniGameManager::ReadOnly<bool> ScanningMiniGameManager::IsOK() {
  return rotationManager->IsOK();
}

ScanningMiniGameManager::ReadOnly<bool> ScanningMiniGameManager::ShowTutorialVideo() {
  return _showTutorialVideo;
}

// The number must be 1 to 4, as it indexes the names directly. The initial true lasts until
// UpdateTutorialFlags first writes the flag.
std::shared_ptr<engine::rx::ReactiveProperty<bool>> ScanningMiniGameManager::WriteableShowTutorial(
    int number) {
  static const char* const names[] = {"WriteableShowTutorial1", "WriteableShowTutorial2",
                                      "WriteableShowTutorial3", "WriteableShowTutorial4"};
  return LazyRP<bool>(names[number - 1], true);
}
ScanningMiniGameManager::ReadOnly<bool> ScanningMiniGameManager::ShowTutorial(int number) {
  static const char* const names[] = {"ShowTutorial1", "ShowTutorial2", "ShowTutorial3", "ShowTutorial4"};
  return Lazy<ReadOnly<bool>>(names[number - 1],
                              [this, number] { return ReadOnly<bool>(WriteableShowTutorial(number)); });
}
ScanningMiniGameManager::ReadOnly<bool> ScanningMiniGameManager::ShowTutorial1() {
  return ShowTutorial(1);
}
ScanningMiniGameManager::ReadOnly<bool> ScanningMiniGameManager::ShowTutorial2() {
  return ShowTutorial(2);
}
ScanningMiniGameManager::ReadOnly<bool> ScanningMiniGameManager::ShowTutorial3() {
  return ShowTutorial(3);
}
ScanningMiniGameManager::ReadOnly<bool> ScanningMiniGameManager::ShowTutorial4() {
  return ShowTutorial(4);
}

// Clears the rotator before the new item is made, so that the new one stays. The title item is
// held from here on, which lets StartInGameInner begin in Holding.
void ScanningMiniGameManager::StartTitleInner() {
  rotationManager->ClearInRotator();
  engine::Transform& place = rotationManager->RotatorParent();
  const engine::Template& recipe =
      prefabsManager->GetRandomPrefab(playerPrefsManager->StageCount()->Value(), 0);
  engine::GameObject& created =
      // Turned at random within the till's own frame, whichever way the till faces.
      GetScene().Instantiate(recipe, &place, place.GetPosition(),
                             place.GetRotation() * engine::Random::Source().Rotation());
  if (Item* item = created.GetComponent<Item>()) {
    item->SetIsHolding(true);
    rotationManager->SetHoldingItem(item);
  }
  if (randomCustomerBehaviour) randomCustomerBehaviour->ChangeCustomer();
}

// Play begins with the title item in hand, so the state is Holding and one item counts as spawned.
// Restarting the timer keeps time spent on the title from lowering the first earning.
void ScanningMiniGameManager::StartInGameInner() {
  WriteableGameState()->SetValue(GameStateType::Holding);
  _spawnedCount = 1;
  _lostCount = 0;
  WriteableScannedCount()->SetValue(0);
  WriteableScore()->SetValue(0);
  _startHoldingTime = Now();
}

void ScanningMiniGameManager::Update() {
  if (ApplicationManager().SceneState()->Value() == Enums::SceneStateType::InGame) UpdateInGame();
  UpdateTutorialFlags();
}

void ScanningMiniGameManager::UpdateInGame() {
  if (GameState()->Value() == GameStateType::None) {
    if (!rotationManager->HoldingItem()) {
      if (Item* top = stopSensor ? stopSensor->TopItem() : nullptr) {
        rotationManager->SetHoldingItem(top);
        WriteableGameState()->SetValue(GameStateType::Holding);
        _startHoldingTime = Now();
      }
    }
    // While scans remain the frame ends here, so an item just taken up is tested in the next
    // Update at the earliest, not against an IsOK value left from before it was held.
    if (ScannedCount()->Value() < ItemsPerStage()->Value()) return;
  }
  if (GameState()->Value() == GameStateType::Holding && rotationManager->IsOK()->Value()) {
    // Leaving Holding at once keeps the next Update from starting a second scan of the same item.
    WriteableGameState()->SetValue(GameStateType::Scanning);
    if (!_firstScanned) _firstScanned = Now();
    _lastScanned = Now();
    // The former routine may still be in its closing CashierPause, since it sets None before that
    // 0.2 s wait. Stopping it there drops just its last haptic pulse.
    _scanningCoroutine.Stop();
    _scanningCoroutine = StartRoutine(ScanHoldingItem());
  }
}

// Tests the item again after the first wait, as it may be destroyed meanwhile. The count, earning
// and state move on even then, so the stage does not stall on a lost item.
engine::Routine ScanningMiniGameManager::ScanHoldingItem() {
  engine::Ref<Item> item = rotationManager->HoldingItem();
  if (item) item->LookAt(mainCamera->GetTransform().GetPosition(), scannerInTime);
  engine::rx::MessageBroker::Default().Publish(MessageArgs::ScanMotionMessageArgs());
  co_await engine::wait::Seconds(scannerInTime);

  const std::int32_t items = ItemsPerStage()->Value();
  // Measured after the wait, so the turn towards the camera counts too: a barcode shown after 1 s
  // is paid for 1.3 s with the default scannerInTime.
  const std::int32_t earning = EarningFor(Now() - _startHoldingTime);
  if (item) {
    const Scanning::Barcode* barcode = item->Barcode();
    ShowPraiseGrade(barcode ? barcode->GetTransform().GetPosition() : item->GetTransform().GetPosition(),
                    GradeFor(earning, items));
  }
  WriteableScannedCount()->SetValue(ScannedCount()->Value() + 1);
  // Let go before the item is moved and destroyed. The state is still Scanning, so Update takes no
  // new item until the routine sets None.
  rotationManager->SetHoldingItem(nullptr);
  if (item) {
    item->SetParent(destroyPosition->GetTransform());
    item->Destroy(2 * scannerOutTime);
  }
  audioManager->PlayScanning();
  Common::Utils::HapticUtil::Transient(ScanPulseIntensity, ScanPulseSharpness);
  WriteableEarningScore()->SetValue(earning);
  co_await engine::wait::Seconds(scannerOutTime);

  engine::Scene& scene = GetScene();
  const engine::Ref<engine::Object> self(this);
  auto score = WriteableScore();
  auto earningScore = WriteableEarningScore();
  // The end value is fixed here, so the earning must be read before the second tween drains it:
  // from 300 with an earning of 120, the score runs to 420. An earlier count must also be over;
  // with the defaults a scan's two waits take 0.6 s, longer than the 0.25 s count.
  engine::tween::To(
      scene, [score] { return score->Value(); }, [score](std::int32_t value) { score->SetValue(value); },
      score->Value() + earningScore->Value(), ScoreCountingTime)
      .SetTarget(self);
  engine::tween::To(
      scene, [earningScore] { return earningScore->Value(); },
      [earningScore](std::int32_t value) { earningScore->SetValue(value); }, 0, ScoreCountingTime)
      .SetTarget(self);
  // The count was raised above: in a stage of 10 the ninth scan goes back to None and the tenth
  // ends the stage.
  if (ScannedCount()->Value() < items) {
    WriteableGameState()->SetValue(GameStateType::None);
  } else {
    WriteableGameState()->SetValue(GameStateType::SceneTransition);
    DelayCoroutine(SceneTransitionDelay, [this] {
      // Read after the delay, when the score has been counted up in full. On 10 items, 990 points
      // lose and 1000 win.
      if (StarCount()->Value() <= 0) {
        InvokeDefeated();
      } else {
        InvokeVictoried();
      }
    });
  }
  audioManager->PlayCashier();
  co_await engine::wait::Seconds(CashierPause);

  Common::Utils::HapticUtil::Transient(ScanPulseIntensity, DonePulseSharpness);
}

// With scannerInTime at 0.3 s, message 3 shows from 0.3 to 2.3 s after the first scan began and
// message 4 from 2.3 to 4.3 s. Once two items are scanned, message 4 also shows from 0.6 to 2.6 s
// after the latest scan began. All four need StageCount to be 1.
void ScanningMiniGameManager::UpdateTutorialFlags() {
  const bool first = playerPrefsManager->StageCount()->Value() == TutorialStage;
  Item* held = rotationManager ? rotationManager->HoldingItem() : nullptr;
  const Scanning::Barcode* barcode = held ? held->Barcode() : nullptr;
  const float now = Now();
  // Before the first scan this is 100 s or more, past the 4.3 s end of the last window, so
  // messages 3 and 4 stay off.
  const float sinceFirst = _firstScanned ? now - *_firstScanned : now + NeverScannedOffset;
  const float sinceLast = _lastScanned ? now - *_lastScanned : now + NeverScannedOffset;
  const float s = scannerInTime;
  const bool neverScanned = !_firstScanned;
  WriteableShowTutorial(1)->SetValue(barcode && !barcode->IsHighlighted() && neverScanned && first);
  WriteableShowTutorial(2)->SetValue(barcode && barcode->IsHighlighted() && neverScanned && first);
  WriteableShowTutorial(3)->SetValue(s < sinceFirst && sinceFirst < s + 2 && first);
  WriteableShowTutorial(4)->SetValue(
      first && ((s + 2 < sinceFirst && sinceFirst < s + 4) ||
                (ScannedCount()->Value() >= 2 && 2 * s < sinceLast && sinceLast < 2 * s + 2)));
}

void ScanningMiniGameManager::PlayTutorialVideo(float length) {
  _showTutorialVideo->SetValue(true);
  GetScene().GetTime().SetTimeScale(0);
  // A second call replaces the pending end; otherwise the first video's timer would cut the second
  // short.
  _onFinishTutorialVideoTween.Kill();
  // The last argument makes the delay ignore the time scale, which is zero here; in game time it
  // would never run out.
  _onFinishTutorialVideoTween = engine::tween::DelayedCall(
      GetScene(), length, [this] { FinishTutorialVideo(); }, true);
  _onFinishTutorialVideoTween.SetTarget(engine::Ref<engine::Object>(this));
}

void ScanningMiniGameManager::StopTutorialVideo() {
  // Without this the pending call would fire later and set the time scale to 1 again.
  _onFinishTutorialVideoTween.Kill();
  FinishTutorialVideo();
}

void ScanningMiniGameManager::FinishTutorialVideo() {
  _showTutorialVideo->SetValue(false);
  GetScene().GetTime().SetTimeScale(1);
  _onFinishTutorialVideoTween = engine::tween::Tween();
}

}  // namespace Brindle::MiniGames::Scanning
