#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "game/Common/ReactiveBehaviourBase.h"
#include "game/Enums/MiniGameStateType.h"

namespace Brindle::Managers {
class ApplicationManager;
class AudioManager;
class MasterDataManager;
}  // namespace Brindle::Managers

namespace Brindle::MiniGames {

// The contract between the application flow and one mini-game: the kinds it plays, its stars and
// the pay they earn, victory, defeat and continue requests, its scene settings, and keeping its
// object active only while it is the current mini-game.
class MiniGameManagerBase : public Common::ReactiveBehaviourBase {
 public:
  template <class T>
  using ReadOnly = std::shared_ptr<engine::rx::IReadOnlyReactiveProperty<T>>;
  using Event = engine::rx::Observable<engine::rx::Unit>;

  // The shared managers every mini-game reaches, set by MiniGameDependencyInjector.
  static Managers::MasterDataManager& MasterDataManager();
  static Managers::AudioManager& AudioManager();
  static Managers::ApplicationManager& ApplicationManager();
  // Sets the three shared managers; nullptr clears one.
  static void SetSharedManagers(Managers::MasterDataManager* masterDataManager,
                                Managers::AudioManager* audioManager,
                                Managers::ApplicationManager* applicationManager);

  // The mini-game kinds this manager plays.
  virtual const std::vector<Enums::MiniGameStateType>& ApplicableMiniGames() const = 0;
  // Scene settings the flow applies while this mini-game is current.
  virtual float GravityMultiplier() const { return 1; }
  virtual float DefaultContactOffset() const { return 0.01f; }
  virtual bool UseShadow() const { return false; }
  virtual engine::render::AmbientSource EnvironmentLightingSource() const {
    return engine::render::AmbientSource::Flat;
  }
  // Stars of the current play, 0 to 3.
  virtual ReadOnly<std::int32_t> StarCount() = 0;
  // Coins the stars earn on the current stage, five-fold on a VIP stage.
  virtual ReadOnly<std::int32_t> Pay();
  // Whether the current stage is a VIP stage; never, unless a manager says otherwise.
  virtual ReadOnly<bool> IsVIP();

  // The first light under this manager's object, looked up once; nullptr when there is none.
  engine::render::Light* MiniGameLight();

  // Puts the stage into its title state.
  void StartTitle();
  // Starts play, timing it for analytics.
  void StartInGame();
  // Resumes a lost stage after a continue advertisement, only while it is still asking to continue
  // (a late grant is logged and ignored).
  void ContinueInGame();
  // Whether the stage is lost and waits for the player's continue choice; never, unless a manager
  // offers a continue.
  virtual bool IsAskingContinue() const { return false; }
  // The continue advertisement closed without its reward or could not be shown.
  virtual void ContinueAdEndedWithoutReward() {}

  // Raised when the stage is won, lost for good, or the player asks to continue by advertisement.
  Event OnVictoried() const { return _onVictoried->AsObservable(); }
  Event OnDefeated() const { return _onDefeated->AsObservable(); }
  Event OnContinued() const { return _onContinued->AsObservable(); }

 protected:
  MiniGameManagerBase();

  // Keeps the object active exactly while this manager's kind is current and neither the skin nor
  // the interior screen is open. Derived managers that override it call it first.
  void Start() override;

  virtual void StartTitleInner() = 0;
  virtual void StartInGameInner() = 0;
  virtual void ContinueInGameInner() = 0;

  void InvokeVictoried();
  void InvokeDefeated();
  void InvokeContinued();

  // Praise texts at a world position: a good word (green unless textColor is given), a bad one,
  // or the word of a speed grade 0 to 4.
  void ShowPraiseGood(const engine::Vector3& worldSpacePosition,
                      const std::optional<engine::Color>& textColor = std::nullopt);
  void ShowPraiseBad(const engine::Vector3& worldSpacePosition);
  void ShowPraiseGrade(const engine::Vector3& worldSpacePosition, std::int32_t grade);

  // The current stage's parameter text.
  ReadOnly<std::string> MiniGameParameters();
  // The first camera under this manager's object, looked up once.
  engine::render::Camera* MiniGameCamera();

 private:
  ReadOnly<std::int32_t> Pay1();
  ReadOnly<std::int32_t> Pay2();
  ReadOnly<std::int32_t> Pay3();
  Enums::MiniGameStateType CurrentKind();
  void PublishPraise(const engine::Vector3& worldSpacePosition, const engine::Color& color, std::string text);

  std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> _onVictoried;
  std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> _onDefeated;
  std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> _onContinued;
  float _inGameStartedAt = 0;
};

}  // namespace Brindle::MiniGames
