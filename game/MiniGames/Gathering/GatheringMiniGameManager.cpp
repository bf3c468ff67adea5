/*
 * Runs the gathering board from layout to victory. StartTitleInner clears the old board and lays
 * out a picture, StartInGameInner opens play, and each cube's OnGoaled signal raises the count
 * until Finish starts the delayed victory. Update samples the pointer per frame, and FixedUpdate
 * turns those samples into forces on the pusher. The state property gates input and finishing,
 * while the cube and body lists are parallel and must be filled and cleared together.
 */
#include "game/MiniGames/Gathering/GatheringMiniGameManager.h"

#include <cmath>

#include "engine/core/Rng.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/DelayedCall.h"
#include "game/Extensions/EnumerableExtensions.h"
#include "game/MiniGames/Gathering/GatheringCollectorBehaviour.h"
#include "game/MiniGames/Gathering/GatheringCubeBehaviour.h"

namespace Brindle::MiniGames::Gathering {

namespace {

using engine::Vector3;

// Share of the way the smoothed velocity moves towards the body's velocity each physics step.
constexpr float VelocitySmoothing = 0.1f;
// A drag across the whole screen moves the target this many board units, before sensitivity.
constexpr float DragUnitsAcross = 22;
constexpr float DragUnitsUp = 32;
constexpr float TargetReachedDistance = 0.01f;
constexpr float TurnSpeedThreshold = 0.1f;
// A cube this far below the board has fallen off it; it comes back at this height, under the lid.
constexpr float FallenCubeDepth = 2;
constexpr float ReturnHeight = 0.35f;
// Height of a cube's centre above the board, in cube spans.
constexpr float CubeHeight = 0.5f;

// Packs the channels into one number, red in the top byte, to serve as a map key. Clamping keeps a
// channel from spilling into its neighbour: (1, 0.5, 0, 1) gives bytes 255, 128, 0, 255, so the
// key is 0xFF8000FF.
std::uint32_t ColorKey(const engine::Color& color) {
  const auto byte = [](float channel) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
  };
  return byte(color.r) << 24 | byte(color.g) << 16 | byte(color.b) << 8 | byte(color.a);
}

}  // namespace

// The literals join into a single picture of 13 rows by 13 columns, each character naming a
// palette index. Keep rows equally long, as centring uses the width of the first, and add no
// newline after the last, which would count as an extra row.
const std::vector<std::string>& GatheringMiniGameManager::Candidates() {
  static const std::vector<std::string> pictures = {
      "       b GGG \n"
      "   KKKKbGGG  \n"
      "  KKRRRbGGG  \n"
      " KKRRRRbRRKK \n"
      "KKRRRKKKKRRKK\n"
      "KRRWRRRRRRRRK\n"
      "KRRRWRRRRRRRK\n"
      "KRRRRRRRRRRRK\n"
      "KRRRRRRRRRRRK\n"
      "KRRRRRRRRRRRK\n"
      "KKRRRRRRRRRKK\n"
      " KKRRRRRRRKK \n"
      "  KKKKKKKKK  "};
  return pictures;
}

// Static, so the materials are shared by every manager and outlive the board they were made for.
std::map<std::uint32_t, std::shared_ptr<engine::render::Material>>&
GatheringMiniGameManager::MaterialCache() {
  static std::map<std::uint32_t, std::shared_ptr<engine::render::Material>> cache;
  return cache;
}

const std::vector<Enums::MiniGameStateType>& GatheringMiniGameManager::ApplicableMiniGames() const {
  static const std::vector<Enums::MiniGameStateType> kinds{Enums::MiniGameStateType::Gathering};
  return kinds;
}

std::shared_ptr<engine::rx::ReactiveProperty<GatheringState>> GatheringMiniGameManager::WriteableState() {
  return LazyRP<GatheringState>("WriteableState", GatheringState::BeforeInGame);
}

GatheringMiniGameManager::ReadOnly<GatheringState> GatheringMiniGameManager::State() {
  return Lazy<ReadOnly<GatheringState>>("State",
                                        [this] { return ReadOnly<GatheringState>(WriteableState()); });
}

engine::Transform* GatheringMiniGameManager::CollectorTransform() {
  return Lazy<engine::Transform*>("CollectorTransform",
                                  [this] { return collector ? &collector->GetTransform() : nullptr; });
}

GatheringMiniGameManager::GatheringMiniGameManager()
    : _spawned(std::make_shared<engine::rx::ReactiveProperty<std::int32_t>>(0)),
      _goaled(std::make_shared<engine::rx::ReactiveProperty<std::int32_t>>(0)) {
  AddDisposables(_spawned, _goaled);
}

void GatheringMiniGameManager::Start() {
  CaptureInitialCollectorPose();
  MiniGameManagerBase::Start();
}

// Called from both Start and StartTitleInner. Only the first capture that finds a pusher counts;
// otherwise a later reset would take wherever the player left it as the starting pose.
void GatheringMiniGameManager::CaptureInitialCollectorPose() {
  engine::Transform* transform = CollectorTransform();
  if (_initialCollectorPoseCaptured || !transform) return;
  _initialCollectorPosition = transform->GetPosition();
  _initialCollectorRotation = transform->GetRotation();
  _initialCollectorPoseCaptured = true;
}

void GatheringMiniGameManager::StartTitleInner() {
  WriteableState()->SetValue(GatheringState::BeforeInGame);
  if (guideAnimation) guideAnimation->SetActive(false);
  // A finish still pending from the previous round would otherwise declare victory on the new
  // board.
  _finishTween.Kill();
  CaptureInitialCollectorPose();
  if (engine::Transform* transform = CollectorTransform()) {
    transform->SetPosition(_initialCollectorPosition);
    transform->SetRotation(_initialCollectorRotation);
    if (engine::physics::Rigidbody* body = collector->Rigidbody()) {
      body->SetVelocity({0, 0, 0});
      body->MovePosition(_initialCollectorPosition);
    }
  }
  velocityBuffer = {0, 0, 0};
  // Dropped before the counts are reset, so a cube still whirling from the old board cannot count
  // towards the new one.
  for (auto& subscription : _cubeSubscriptions) subscription.Dispose();
  _cubeSubscriptions.clear();
  for (const auto& cube : _spawnedCubes) {
    if (cube) GetScene().Destroy(cube->GetGameObject());
  }
  _spawnedCubes.clear();
  _spawnedBodies.clear();
  // Both counts must be zero before the layout, which adds one to the spawned count for each cube.
  _spawned->SetValue(0);
  _goaled->SetValue(0);
  LayOutPicture(Extensions::GetRandom(Candidates()));
}

// Splits the picture into lines and centres the grid on the origin, with the first row at the
// largest z. For 13 columns and a span of 1, column 0 lands at x = -6, column 6 at 0 and column 12
// at 6.
std::vector<GatheringMiniGameManager::PictureCell> GatheringMiniGameManager::PictureCells(
    const std::string& picture, const Vector3& span) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin <= picture.size()) {
    const std::size_t end = std::min(picture.find('\n', begin), picture.size());
    lines.push_back(picture.substr(begin, end - begin));
    // After the last line this steps past the size and ends the loop. Even an empty picture yields
    // one line, which keeps lines.front() valid below.
    begin = end + 1;
  }
  const float rows = static_cast<float>(lines.size());
  const float columns = static_cast<float>(lines.front().size());
  std::vector<PictureCell> cells;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t j = 0; j < lines[i].size(); ++j) {
      cells.push_back(
          {lines[i][j], Vector3(((1 - columns) / 2 + static_cast<float>(j)) * span.x, CubeHeight * span.y,
                                -(((1 - rows) / 2 + static_cast<float>(i)) * span.z))});
    }
  }
  return cells;
}

void GatheringMiniGameManager::LayOutPicture(const std::string& picture) {
  if (!stage || !cubePrefab.build) return;
  const Vector3 origin = stage->GetTransform().GetPosition();
  for (const PictureCell& cell : PictureCells(picture, cubeSpan)) {
    const auto entry = std::find_if(palette.begin(), palette.end(),
                                    [c = cell.index](const auto& pair) { return pair.Index == c; });
    // A character with no palette entry leaves a gap, which is how a picture gets its empty cells.
    if (entry == palette.end()) continue;
    const Vector3 position = origin + cell.offset;
    engine::GameObject& object = GetScene().Instantiate(cubePrefab, &stage->GetTransform(), position);
    object.GetTransform().SetLocalScale(cubeSize);
    auto* cube = object.GetComponent<GatheringCubeBehaviour>();
    if (!cube) continue;
    if (auto* renderer = cube->Renderer()) renderer->SetSharedMaterial(0, MaterialFor(entry->Color));
    _cubeSubscriptions.push_back(cube->OnGoaled().Subscribe([this](engine::rx::Unit) { OnCubeGoaled(); }));
    _spawned->SetValue(_spawned->Value() + 1);
    // Cube and body go in as a pair, even if the body is null, because ReturnFallenCubes matches
    // them by index.
    _spawnedCubes.emplace_back(cube);
    _spawnedBodies.emplace_back(cube->Rigidbody());
  }
}

std::shared_ptr<engine::render::Material> GatheringMiniGameManager::MaterialFor(const engine::Color& color) {
  auto& cache = MaterialCache();
  // A reference into the map: a new key starts as a null pointer and is filled in place, so cubes
  // of one colour share one material.
  auto& material = cache[ColorKey(color)];
  if (!material) {
    material = std::make_shared<engine::render::Material>(baseMaterial ? *baseMaterial
                                                                       : engine::render::Material("Cube"));
    material->SetColor(color);
  }
  return material;
}

void GatheringMiniGameManager::StartInGameInner() {
  WriteableState()->SetValue(GatheringState::InGame);
  if (guideAnimation) guideAnimation->SetActive(true);
  // A board with nothing on it is already gathered.
  if (_spawned->Value() == 0) Finish();
}

void GatheringMiniGameManager::OnCubeGoaled() {
  _goaled->SetValue(_goaled->Value() + 1);
  // The state test lets Finish run once per round from here, since Finish leaves InGame straight
  // away. A cube goaled outside play is counted without ending anything.
  if (_goaled->Value() >= _spawned->Value() && State()->Value() == GatheringState::InGame) Finish();
}

// Finishing stops Update from taking new pointer samples; victory follows FinishDelay later, if
// the manager still exists.
void GatheringMiniGameManager::Finish() {
  WriteableState()->SetValue(GatheringState::Finishing);
  _finishTween = engine::tween::DelayedCall(GetScene(), FinishDelay, [self = engine::Ref(this)] {
    if (!self) return;
    self->WriteableState()->SetValue(GatheringState::Finished);
    self->InvokeVictoried();
  });
  _finishTween.SetTarget(engine::Ref<engine::Object>(this));
}

void GatheringMiniGameManager::ShowPraise(const engine::Vector3& worldSpacePosition,
                                          const engine::Color& textColor) {
  ShowPraiseGood(worldSpacePosition, textColor);
}

void GatheringMiniGameManager::Update() {
  if (State()->Value() != GatheringState::InGame) return;
  const engine::input::Input& input = GetScene().Locate<engine::input::Input>();
  currentMouseButton = input.GetPointer();
  const engine::Vector2 pointer = input.PointerPosition();
  currentMousePosition = {pointer.x, pointer.y, 0};
}

// Eases the force only where it points into a touched wall, and the first matching branch wins.
// Corners scale both axes by the square root: a multiplier of 0.25 halves x and z at a corner but
// quarters the one axis at a side. The caller must have checked the collector, and the multiplier
// must not be negative.
Vector3 GatheringMiniGameManager::SuppressedByWalls(Vector3 force) const {
  const auto& walls = collector->CollidingWallNames;
  const auto touching = [&walls](const char* name) { return walls.contains(name); };
  const float s = forceSuppressionMultiplier;
  const float fx = force.x;
  const float fz = force.z;
  if ((touching("FL") && fz > 0 && fx < 0) || (touching("FR") && fz > 0 && fx > 0) ||
      (touching("BL") && fz < 0 && fx < 0) || (touching("BR") && fz < 0 && fx > 0)) {
    force.x *= std::sqrt(s);
    force.z *= std::sqrt(s);
  } else if ((touching("L") && fx < 0) || (touching("R") && fx > 0)) {
    force.x *= s;
  } else if ((touching("F") && fz > 0) || (touching("B") && fz < 0)) {
    force.z *= s;
  }
  return force;
}

void GatheringMiniGameManager::ReturnFallenCubes() {
  if (!stage) return;
  const Vector3 middle = stage->GetTransform().GetPosition();
  for (std::size_t i = 0; i < _spawnedCubes.size(); ++i) {
    const engine::Ref<engine::physics::Rigidbody>& body = _spawnedBodies[i];
    if (!body || body->GetPosition().y > middle.y - FallenCubeDepth) continue;
    // A cube already taken by the goal is left to its whirl and not brought back.
    if (!_spawnedCubes[i] || _spawnedCubes[i]->gravityStartedAt != 0) continue;
    body->SetVelocity({0, 0, 0});
    body->MovePosition(middle + Vector3(0, ReturnHeight, 0));
  }
}

void GatheringMiniGameManager::FixedUpdate() {
  // A cube squeezed through the board would leave it unfinishable: it drops back onto the middle.
  ReturnFallenCubes();
  engine::physics::Rigidbody* body = collector ? collector->Rigidbody() : nullptr;
  if (!body) return;
  // Closes a tenth of the gap per step: from rest, a steady speed of 10 reads 1, then 1.9, then
  // 2.71. The heading below uses this value, so single jolts hardly turn the pusher.
  velocityBuffer += (body->GetVelocity() - velocityBuffer) * VelocitySmoothing;
  const Vector3 position = body->GetPosition();
  // The step that first sees the press only records where finger and pusher were; pulling starts
  // with the next one.
  if (!lastMouseButton && currentMouseButton) {
    touchOrigin = currentMousePosition;
    moveOrigin = position;
  }
  if (lastMouseButton && currentMouseButton) {
    if (guideAnimation) guideAnimation->SetActive(false);
    const engine::input::Input& input = GetScene().Locate<engine::input::Input>();
    const float width = static_cast<float>(input.ScreenWidth());
    const float height = static_cast<float>(input.ScreenHeight());
    const Vector3 drag = currentMousePosition - touchOrigin;
    // The target is relative to the press, not under the finger: at sensitivity 1, dragging half
    // the screen's width asks for 11 units in x, and half its height for 16 in z.
    const Vector3 target = moveOrigin + Vector3(drag.x * sensitivity.x * DragUnitsAcross / width, position.y,
                                                drag.y * sensitivity.y * DragUnitsUp / height);
    if (glm::length(target - position) > TargetReachedDistance) {
      // The pull grows with the distance left, like a spring.
      const Vector3 force = SuppressedByWalls(forceMultiplier * (target - position));
      body->AddForce(force);
      // At low speed the direction is mostly noise, so the pusher keeps its heading. With a
      // multiplier of 1 the smoothed speed must exceed 0.1.
      if (cubeRotationLerpTMultiplier * glm::length(velocityBuffer) - TurnSpeedThreshold > 0) {
        // Measured from +z towards +x: motion along +z gives 0 degrees, along +x 90.
        const float heading = glm::degrees(std::atan2(velocityBuffer.x, velocityBuffer.z));
        body->MoveRotation(glm::angleAxis(glm::radians(heading), Vector3(0, 1, 0)));
      }
    }
  }
  // Stored last, because the tests above compare this step's button with the previous step's.
  lastMouseButton = currentMouseButton;
  lastMousePosition = currentMousePosition;
}

}  // namespace Brindle::MiniGames::Gathering
