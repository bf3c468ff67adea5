#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Routine.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/tween/Tween.h"
#include "game/Enums/GameStateType.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/MasterDataManager.h"
#include "game/Managers/PlayerPrefsManager.h"
#include "game/Managers/PrefabsManager.h"
#include "game/MiniGames/MiniGameManagerBase.h"

namespace Brindle::MiniGames::Scanning {

class Item;
class RandomCustomerBehaviour;
class RotationManager;
class StopSensor;

// The checkout: takes the item waiting at the head of the belt into the rotator, scans it once the
// player shows its barcode, scores the scan by its speed, and ends the stage after its last item
// with stars from the total score. Also drives the first stage's tutorial messages and video.
class ScanningMiniGameManager : public MiniGameManagerBase {
 public:
  // Items a stage has when its parameter text gives no count.
  static constexpr std::int32_t DefaultItemsPerStage = 10;
  // Seconds between the last scan's score animation starting and victory or defeat.
  static constexpr float SceneTransitionDelay = 0.7f;

  // Set by the scene author.
  engine::Required<Managers::MasterDataManager> masterDataManager{this, "masterDataManager"};
  engine::Required<Managers::PrefabsManager> prefabsManager{this, "prefabsManager"};
  engine::Required<Managers::PlayerPrefsManager> playerPrefsManager{this, "playerPrefsManager"};
  engine::Required<RotationManager> rotationManager{this, "rotationManager"};
  engine::Required<Managers::AudioManager> audioManager{this, "audioManager"};
  engine::Required<StopSensor> stopSensor{this, "stopSensor"};
  engine::Required<RandomCustomerBehaviour> randomCustomerBehaviour{this, "randomCustomerBehaviour"};
  // The point a scanned item turns to, and where scanned items are sent before removal.
  engine::Required<engine::GameObject> mainCamera{this, "mainCamera"};
  engine::Required<engine::GameObject> destroyPosition{this, "destroyPosition"};
  // Length of the turn towards the camera, and the wait after a scanned item is let go.
  float scannerInTime = 0.3f;
  float scannerOutTime = 0.3f;

  // Makes the tutorial video flag, off.
  ScanningMiniGameManager();

  // Scanning and ScanningVIP.
  const std::vector<Enums::MiniGameStateType>& ApplicableMiniGames() const override;

  // Items made for the stage so far, the title item included; the spawner raises it.
  std::int32_t SpawnedCount() const { return _spawnedCount; }
  // Sets the count of items made.
  void SetSpawnedCount(std::int32_t count) { _spawnedCount = count; }
  // Items of this stage removed from the belt before they could be scanned; each gets a replacement.
  std::int32_t LostCount() const { return _lostCount; }
  // Counts one item lost from the belt.
  void AddLostItem() { ++_lostCount; }

  // Where the current item is: waiting, held, being scanned, or the stage is over.
  ReadOnly<Enums::GameStateType> GameState();
  // The points of the stage so far.
  ReadOnly<std::int32_t> Score();
  // Items scanned this stage.
  ReadOnly<std::int32_t> ScannedCount();
  // The latest scan's points while they are counted into the score.
  ReadOnly<std::int32_t> EarningScore();
  // The stage's item count from its parameter text.
  ReadOnly<std::int32_t> ItemsPerStage();
  // The scores for one, two and three stars.
  ReadOnly<std::int32_t> StarThreshold1();
  ReadOnly<std::int32_t> StarThreshold2();
  ReadOnly<std::int32_t> StarThreshold3();
  // Stars of the score so far, 0 to 3.
  ReadOnly<std::int32_t> StarCount() override;
  // Whether the current stage has a VIP customer.
  ReadOnly<bool> IsVIP() override;
  // Whether the held item may be scanned now.
  ReadOnly<bool> IsOK();
  // Whether the tutorial video is showing.
  ReadOnly<bool> ShowTutorialVideo();
  // The first stage's four tutorial messages.
  ReadOnly<bool> ShowTutorial1();
  ReadOnly<bool> ShowTutorial2();
  ReadOnly<bool> ShowTutorial3();
  ReadOnly<bool> ShowTutorial4();

  // Shows the tutorial video and holds game time still for length real seconds.
  void PlayTutorialVideo(float length);
  // Ends the tutorial video early and lets game time run again.
  void StopTutorialVideo();

  // The points a scan earns when taken elapsedSeconds after the item was taken.
  static std::int32_t EarningFor(float elapsedSeconds);
  // The speed grade of a scan's points, 0 (best) to 4, for a stage of itemsPerStage items.
  static std::int32_t GradeFor(std::int32_t earning, std::int32_t itemsPerStage);
  // The stars a total score earns on a stage of itemsPerStage items.
  static std::int32_t StarCountFor(std::int32_t score, std::int32_t itemsPerStage);
  // The item count a parameter text gives.
  static std::int32_t ParseItemsPerStage(const std::string& parameters);

 protected:
  void Update() override;
  void StartTitleInner() override;
  void StartInGameInner() override;
  void ContinueInGameInner() override {}

 private:
  using Writeable = std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>>;

  std::shared_ptr<engine::rx::ReactiveProperty<Enums::GameStateType>> WriteableGameState();
  Writeable WriteableScore();
  Writeable WriteableScannedCount();
  Writeable WriteableEarningScore();
  std::shared_ptr<engine::rx::ReactiveProperty<bool>> WriteableShowTutorial(int number);
  ReadOnly<bool> ShowTutorial(int number);
  ReadOnly<std::int32_t> StarThreshold(const char* name, std::int32_t pointsPerItem);
  void UpdateInGame();
  void UpdateTutorialFlags();
  engine::Routine ScanHoldingItem();
  void FinishTutorialVideo();
  float Now() const;

  std::int32_t _spawnedCount = 0;
  std::int32_t _lostCount = 0;
  float _startHoldingTime = 0;
  std::optional<float> _firstScanned;
  std::optional<float> _lastScanned;
  engine::RoutineHandle _scanningCoroutine;
  engine::tween::Tween _onFinishTutorialVideoTween;
  std::shared_ptr<engine::rx::ReactiveProperty<bool>> _showTutorialVideo;
};

}  // namespace Brindle::MiniGames::Scanning
