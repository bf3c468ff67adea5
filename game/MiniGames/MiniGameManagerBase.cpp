/*
 * Connects a mini-game to the shared managers and turns its outcome into pay, analytics and
 * signals. The three managers are held once for all instances, so SetSharedManagers has to run
 * before Start or a pay property needs them. Start ties the object's active flag to the
 * application state. The flow enters through StartTitle, StartInGame and ContinueInGame, which
 * wrap the derived manager's Inner hooks; the derived manager answers through the Invoke methods,
 * which feed the subjects. Praise takes its own path: a phrase and colour are picked, and
 * PublishPraise converts the position and sends a message.
 */
#include "game/MiniGames/MiniGameManagerBase.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/rx/CombineLatest.h"
#include "engine/rx/MessageBroker.h"
#include "game/Common/Utils/AnalyticsUtil.h"
#include "game/Common/Utils/DebugUtil.h"
#include "game/Constants/Values.h"
#include "game/Enums/SceneStateType.h"
#include "game/Extensions/EnumerableExtensions.h"
#include "game/Managers/ApplicationManager.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/MasterDataManager.h"
#include "game/MessageArgs/ShowPraiseMessageArgs.h"

namespace Brindle::MiniGames {

namespace {

using Enums::SceneStateType;
using StageRecord = Managers::MasterDataManager::StageRecord;

// Held once for all mini-game managers: replacing a value changes it for every instance at once,
// and an empty one makes its accessor throw.
engine::Ref<Managers::MasterDataManager> sharedMasterDataManager;
engine::Ref<Managers::AudioManager> sharedAudioManager;
engine::Ref<Managers::ApplicationManager> sharedApplicationManager;

// Turns an unset manager into an exception that names it, so a missing or late injector shows at
// the first access rather than as a null dereference.
template <class T>
T& Required(const engine::Ref<T>& shared, const char* name) {
  if (!shared) throw std::logic_error(std::string(name) + " must be set by MiniGameDependencyInjector.");
  return *shared;
}

constexpr float PraiseFontSize = 100;
// The good phrases are the first three grade groups; the last group holds the bad ones.
constexpr std::size_t GoodPhraseGroups = 3;

}  // namespace

Managers::MasterDataManager& MiniGameManagerBase::MasterDataManager() {
  return Required(sharedMasterDataManager, "MasterDataManager");
}
Managers::AudioManager& MiniGameManagerBase::AudioManager() {
  return Required(sharedAudioManager, "AudioManager");
}
Managers::ApplicationManager& MiniGameManagerBase::ApplicationManager() {
  return Required(sharedApplicationManager, "ApplicationManager");
}

void MiniGameManagerBase::SetSharedManagers(Managers::MasterDataManager* masterDataManager,
                                            Managers::AudioManager* audioManager,
                                            Managers::ApplicationManager* applicationManager) {
  sharedMasterDataManager = masterDataManager;
  sharedAudioManager = audioManager;
  sharedApplicationManager = applicationManager;
}

// The subjects exist from construction, so the flow can subscribe before Start has run.
// AddDisposables ties their end to that of this behaviour.
MiniGameManagerBase::MiniGameManagerBase()
    : _onVictoried(std::make_shared<engine::rx::Subject<engine::rx::Unit>>()),
      _onDefeated(std::make_shared<engine::rx::Subject<engine::rx::Unit>>()),
      _onContinued(std::make_shared<engine::rx::Subject<engine::rx::Unit>>()) {
  AddDisposables(_onVictoried, _onDefeated, _onContinued);
}

// Follows the current stage, so a stage change reaches Pay without a further call. The key
// identifies the lazily made property and must differ from the other keys of this object.
MiniGameManagerBase::ReadOnly<std::int32_t> MiniGameManagerBase::Pay1() {
  return LazyRORPFrom<std::int32_t>("Pay1", [] {
    return MasterDataManager().CurrentStage()->AsObservable().Select(
        [](const StageRecord& stage) { return stage->Pay1(); });
  });
}
MiniGameManagerBase::ReadOnly<std::int32_t> MiniGameManagerBase::Pay2() {
  return LazyRORPFrom<std::int32_t>("Pay2", [] {
    return MasterDataManager().CurrentStage()->AsObservable().Select(
        [](const StageRecord& stage) { return stage->Pay2(); });
  });
}
MiniGameManagerBase::ReadOnly<std::int32_t> MiniGameManagerBase::Pay3() {
  return LazyRORPFrom<std::int32_t>("Pay3", [] {
    return MasterDataManager().CurrentStage()->AsObservable().Select(
        [](const StageRecord& stage) { return stage->Pay3(); });
  });
}

// A stage without parameter text yields an empty string, so readers need no case for a missing
// value.
MiniGameManagerBase::ReadOnly<std::string> MiniGameManagerBase::MiniGameParameters() {
  return LazyRORPFrom<std::string>("MiniGameParameters", [] {
    return MasterDataManager().CurrentStage()->AsObservable().Select(
        [](const StageRecord& stage) { return stage->MiniGameParameters().value_or(std::string()); });
  });
}

// Recomputed when any of the five inputs changes; CombineLatest gives a first value only once each
// of them has one. With 2 stars, Pay2 at 40 and no VIP, the result is 40 * 1 = 40.
MiniGameManagerBase::ReadOnly<std::int32_t> MiniGameManagerBase::Pay() {
  return LazyRORPFrom<std::int32_t>("Pay", [this] {
    return engine::rx::CombineLatest(
        StarCount()->AsObservable(), IsVIP()->AsObservable(), Pay1()->AsObservable(), Pay2()->AsObservable(),
        Pay3()->AsObservable(),
        [](std::int32_t stars, bool isVIP, std::int32_t pay1, std::int32_t pay2, std::int32_t pay3) {
          std::int32_t amount = 0;
          switch (stars) {
            case 0:
              amount = 0;
              break;
            case 1:
              amount = pay1;
              break;
            case 2:
              amount = pay2;
              break;
            case 3:
              amount = pay3;
              break;
            default:
              // StarCount comes from the derived manager. A count outside 0 to 3 breaks its
              // contract and is raised instead of being paid as zero.
              throw std::out_of_range("StarCount: " + std::to_string(stars));
          }
          // The bonus multiplies the amount already chosen by stars, so 0 stars earn 0 on a VIP
          // stage too.
          return amount * (isVIP ? Constants::Values::VIPScoreBonusCoefficient : 1);
        });
  });
}

MiniGameManagerBase::ReadOnly<bool> MiniGameManagerBase::IsVIP() {
  return LazyRORP<bool>("IsVIP", false);
}

// The lookup runs on the first call and its result is kept, so the camera should be in place under
// this object before anything asks for it.
engine::render::Camera* MiniGameManagerBase::MiniGameCamera() {
  return Lazy<engine::Ref<engine::render::Camera>>(
             "MiniGameCamera",
             [this] {
               return engine::Ref<engine::render::Camera>(
                   GetGameObject().GetComponentInChildren<engine::render::Camera>(true));
             })
      .Get();
}

engine::render::Light* MiniGameManagerBase::MiniGameLight() {
  return Lazy<engine::Ref<engine::render::Light>>(
             "MiniGameLight",
             [this] {
               return engine::Ref<engine::render::Light>(
                   GetGameObject().GetComponentInChildren<engine::render::Light>(true));
             })
      .Get();
}

void MiniGameManagerBase::Start() {
  // The subscription below captures this vector by reference. ApplicableMiniGames must therefore
  // return one that outlives the subscription, not a list rebuilt on each call.
  const auto& kinds = ApplicableMiniGames();
  auto& application = ApplicationManager();
  AddDisposable(engine::rx::CombineLatest(
                    application.MiniGameState()->AsObservable(), application.SceneState()->AsObservable(),
                    [&kinds](Enums::MiniGameStateType kind, SceneStateType state) {
                      // Both parts must hold: a matching kind during ChangeSkin still gives false,
                      // and the object becomes active again once the scene state moves on.
                      return std::find(kinds.begin(), kinds.end(), kind) != kinds.end() &&
                             state != SceneStateType::ChangeSkin && state != SceneStateType::UpdateInterior;
                    })
                    .Subscribe([this](bool active) { GetGameObject().SetActive(active); }));
  if (MiniGameLight()) {
    // The light is off during RewardSkin and on in the other scene states. A manager without a
    // light makes no subscription.
    AddDisposable(application.SceneState()
                      ->AsObservable()
                      .Select([](SceneStateType state) { return state == SceneStateType::RewardSkin; })
                      .Subscribe([light = engine::Ref(MiniGameLight())](bool rewardSkin) {
                        // Tested at each change, since the light can be gone while the
                        // subscription still lives.
                        if (light) light->SetEnabled(!rewardSkin);
                      }));
  }
}

// Read from the stage at call time, not remembered from the start of play. A current stage must be
// set, as its value is dereferenced directly.
Enums::MiniGameStateType MiniGameManagerBase::CurrentKind() {
  return MasterDataManager().CurrentStage()->Value()->MiniGame();
}

void MiniGameManagerBase::StartTitle() {
  StartTitleInner();
}

void MiniGameManagerBase::StartInGame() {
  // Time and start event come before the derived hook, so anything the hook raises is already
  // measured from this start and follows the start event.
  _inGameStartedAt = engine::Time::Main().time();
  Common::Utils::AnalyticsUtil::MiniGameStart(CurrentKind());
  StartInGameInner();
}

void MiniGameManagerBase::ContinueInGame() {
  if (!IsAskingContinue()) {
    // The offer ended (declined or run out) before the advertisement paid: play must not restart.
    Common::Utils::DebugUtil::Warning("a continue came after the offer had ended; ignored", &GetGameObject());
    return;
  }
  // The start time is left alone, so the duration reported at the end also covers play before the
  // continue: started at 10, resumed at 50 and won at 70 reports 60.
  ContinueInGameInner();
}

void MiniGameManagerBase::InvokeVictoried() {
  // Reported before the signal, because a subscriber may move on to another stage and CurrentKind
  // would then name that one. InvokeDefeated keeps the same order.
  Common::Utils::AnalyticsUtil::MiniGameComplete(CurrentKind(),
                                                 engine::Time::Main().time() - _inGameStartedAt);
  _onVictoried->OnNext({});
}

void MiniGameManagerBase::InvokeDefeated() {
  Common::Utils::AnalyticsUtil::MiniGameFail(CurrentKind(), engine::Time::Main().time() - _inGameStartedAt);
  _onDefeated->OnNext({});
}

// Only passes on the player's request. Play resumes later, when the flow calls ContinueInGame.
void MiniGameManagerBase::InvokeContinued() {
  _onContinued->OnNext({});
}

void MiniGameManagerBase::ShowPraiseGood(const engine::Vector3& worldSpacePosition,
                                         const std::optional<engine::Color>& textColor) {
  const auto& groups = Constants::Values::GradeWisePraisePhrase();
  std::vector<std::string> phrases;
  // Flattened into one list so that the draw is among phrases, not groups: groups of 2, 3 and 5
  // phrases give one draw from 10. The phrase table needs at least three groups.
  for (std::size_t group = 0; group < GoodPhraseGroups; ++group)
    phrases.insert(phrases.end(), groups[group].begin(), groups[group].end());
  PublishPraise(worldSpacePosition, textColor.value_or(Constants::Values::GradeWisePraiseColor().front()),
                Extensions::GetRandom(phrases));
}

// Takes the last entry of both tables, so the colour table and the phrase table must each end with
// the bad grade.
void MiniGameManagerBase::ShowPraiseBad(const engine::Vector3& worldSpacePosition) {
  PublishPraise(worldSpacePosition, Constants::Values::GradeWisePraiseColor().back(),
                Extensions::GetRandom(Constants::Values::GradeWisePraisePhrase().back()));
}

void MiniGameManagerBase::ShowPraiseGrade(const engine::Vector3& worldSpacePosition, std::int32_t grade) {
  // A negative grade becomes a huge index here, so at() throws for it just as for a grade past the
  // end.
  const auto index = static_cast<std::size_t>(grade);
  PublishPraise(worldSpacePosition, Constants::Values::GradeWisePraiseColor().at(index),
                Extensions::GetRandom(Constants::Values::GradeWisePraisePhrase().at(index)));
}

void MiniGameManagerBase::PublishPraise(const engine::Vector3& worldSpacePosition, const engine::Color& color,
                                        std::string text) {
  engine::render::Camera* camera = MiniGameCamera();
  if (!camera) throw std::logic_error(GetGameObject().GetName() + " has no camera to place its praise.");
  const engine::Vector3 screen = camera->WorldToScreenPoint(worldSpacePosition);
  // Subtracting half the screen size moves the origin to the screen's centre: on a 1080 by 1920
  // screen, the point (540, 1200) becomes (0, 240).
  const engine::Vector2 half = camera->ScreenSize() * 0.5f;
  engine::rx::MessageBroker::Default().Publish(MessageArgs::ShowPraiseMessageArgs(
      {screen.x - half.x, screen.y - half.y}, PraiseFontSize, color, std::move(text)));
}

}  // namespace Brindle::MiniGames
