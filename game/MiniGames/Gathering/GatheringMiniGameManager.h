#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subscription.h"
#include "engine/tween/Tween.h"
#include "game/MiniGames/MiniGameManagerBase.h"
#include "game/MiniGames/Scanning/IndexColorPair.h"

namespace Brindle::MiniGames::Gathering {

class GatheringCollectorBehaviour;
class GatheringCubeBehaviour;

enum class GatheringState { BeforeInGame = 0, InGame = 1, Finishing = 2, Finished = 3 };

// Gathering: the board holds a picture made of small cubes; the player drags to steer the pusher and
// shoves every cube into the goal. The last cube in wins; there is no defeat, and always three stars.
class GatheringMiniGameManager : public MiniGameManagerBase {
 public:
  // Seconds between the last cube reaching the goal and the victory.
  static constexpr float FinishDelay = 0.5f;

  // Set by the scene author.
  engine::Required<engine::GameObject> guideAnimation{this, "guideAnimation"};
  engine::Required<GatheringCollectorBehaviour> collector{this, "collector"};
  // Drag to board scale in x and z.
  engine::Vector2 sensitivity{1, 1};
  // Spring constant of the pull towards the drag's target.
  float forceMultiplier = 1;
  // Share of a pull component kept when it only presses into a wall.
  float forceSuppressionMultiplier = 0.1f;
  // The board; cubes are made as its children.
  engine::Required<engine::GameObject> stage{this, "stage"};
  // Builds one cube with a GatheringCubeBehaviour, a body, a collider and a renderer.
  engine::Template cubePrefab;
  engine::Vector3 cubeSize{1, 1, 1};
  engine::Vector3 cubeSpan{1, 1, 1};
  float cubeRotationLerpTMultiplier = 1;
  std::shared_ptr<engine::render::Material> baseMaterial;
  std::vector<Scanning::IndexColorPair> palette;

  GatheringMiniGameManager();

  // The pictures a board is drawn from.
  static const std::vector<std::string>& Candidates();
  // Each character of a picture with its cube's place from the stage's middle, on a grid of the span.
  struct PictureCell {
    char index;
    engine::Vector3 offset;
  };
  static std::vector<PictureCell> PictureCells(const std::string& picture, const engine::Vector3& span);

  const std::vector<Enums::MiniGameStateType>& ApplicableMiniGames() const override;
  float GravityMultiplier() const override { return 10; }
  bool UseShadow() const override { return true; }
  ReadOnly<std::int32_t> StarCount() override { return LazyRORP<std::int32_t>("StarCount", 3); }

  ReadOnly<GatheringState> State();
  // Cubes laid out this game, and cubes that reached the goal.
  std::int32_t Spawned() const { return _spawned->Value(); }
  ReadOnly<std::int32_t> SpawnedCount() { return _spawned; }
  ReadOnly<std::int32_t> GoaledCount() { return _goaled; }
  engine::Transform* CollectorTransform();

  // Shows a good praise at the position in the colour; the goal calls it.
  void ShowPraise(const engine::Vector3& worldSpacePosition, const engine::Color& textColor);

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void StartTitleInner() override;
  void StartInGameInner() override;
  void ContinueInGameInner() override {}

 private:
  std::shared_ptr<engine::rx::ReactiveProperty<GatheringState>> WriteableState();
  // The pusher's pose when the stage area first came into play; title resets put it back there.
  void CaptureInitialCollectorPose();
  void LayOutPicture(const std::string& picture);
  std::shared_ptr<engine::render::Material> MaterialFor(const engine::Color& color);
  void OnCubeGoaled();
  void ReturnFallenCubes();
  void Finish();
  // The pull with the parts that only press into a touched wall eased off.
  engine::Vector3 SuppressedByWalls(engine::Vector3 force) const;

  bool currentMouseButton = false;
  bool lastMouseButton = false;
  engine::Vector3 currentMousePosition{0, 0, 0};
  engine::Vector3 lastMousePosition{0, 0, 0};
  engine::Vector3 touchOrigin{0, 0, 0};
  engine::Vector3 moveOrigin{0, 0, 0};
  engine::Vector3 velocityBuffer{0, 0, 0};
  std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>> _spawned;
  std::shared_ptr<engine::rx::ReactiveProperty<std::int32_t>> _goaled;

  // One material per colour, shared by every cube and kept from one game to the next.
  static std::map<std::uint32_t, std::shared_ptr<engine::render::Material>>& MaterialCache();

  engine::Vector3 _initialCollectorPosition{0, 0, 0};
  engine::Quaternion _initialCollectorRotation{1, 0, 0, 0};
  bool _initialCollectorPoseCaptured = false;
  std::vector<engine::Ref<GatheringCubeBehaviour>> _spawnedCubes;
  // Their bodies, in the same order, looked up once: every physics step checks them for a fall.
  std::vector<engine::Ref<engine::physics::Rigidbody>> _spawnedBodies;
  std::vector<engine::rx::Subscription> _cubeSubscriptions;
  engine::tween::Tween _finishTween;
};

}  // namespace Brindle::MiniGames::Gathering
