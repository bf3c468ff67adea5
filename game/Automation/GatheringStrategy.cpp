#include "game/Automation/GatheringStrategy.h"

#include <algorithm>
#include <limits>

#include "engine/physics/Collider.h"
#include "game/MiniGames/Gathering/GatheringCubeBehaviour.h"
#include "game/Scene/GatheringBuilder.h"

namespace Brindle::Automation {

namespace {

using engine::Vector2;
using engine::Vector3;

// Where drags start: the middle of the screen, clear of the buttons at the top.
constexpr Vector2 DragAnchor{0.5f, 0.45f};
// Drags keep this share of the screen clear at its edges; one that would go further starts over at the
// anchor once the pusher has come as far as it takes it.
constexpr float ScreenMargin = 0.06f;
constexpr float ReachedDistance = 0.5f;
constexpr int LiftFrames = 3;
// How far behind a cube the pusher lines up, and how far past the cube it aims while pushing.
constexpr float LineUpDistance = 0.75f;
constexpr float PushLead = 1.2f;
// Close enough to the line-up point to start pushing, and far enough off the push line to line up again.
constexpr float LinedUpDistance = 0.3f;
constexpr float OffLineDistance = 0.45f;
// The free board inside the walls, measured from its centre, kept clear of the walls by the pusher.
constexpr float FreeHalfWidth = 3.5f;
constexpr float FreeHalfDepth = 5.0f;
// The board's corners are cut off diagonally: along a corner's diagonal the pusher's centre stays this
// far in from the corner point at the walls' inner faces.
constexpr float BoardHalfWidth = 4.0f;
constexpr float BoardHalfDepth = 5.5f;
constexpr float CornerClearance = 1.45f;
// A cube's centre this near a corner point along its diagonal lies against the cut.
constexpr float CubeAgainstCorner = 1.2f;
// Where a cube's centre can be inside the walls, and how close to a wall counts as against it.
constexpr float CubeHalfWidth = 3.8f;
constexpr float CubeHalfDepth = 5.3f;
constexpr float NearWall = 0.45f;
// A cube chased this long without going in is given up for a while, for the others.
constexpr int MaxFramesOnCube = 60 * 6;
constexpr int GiveUpFrames = 60 * 8;
constexpr float GivenUpPenalty = 100;

Vector3 Flat(const Vector3& v) {
  return {v.x, 0, v.z};
}

// The corner of the board nearest the point, and the way in from it along its diagonal.
struct Corner {
  Vector3 point;
  Vector3 inwards;
};

Corner NearestCorner(const Vector3& fromCentre) {
  const float sideX = fromCentre.x < 0 ? -1.0f : 1.0f;
  const float sideZ = fromCentre.z < 0 ? -1.0f : 1.0f;
  return {{sideX * BoardHalfWidth, 0, sideZ * BoardHalfDepth}, glm::normalize(Vector3(-sideX, 0, -sideZ))};
}

// Which way to shove a cube: straight at the goal from the open board; a cube against a wall goes
// along the walls instead, from the far wall to a side, down a side to the near wall, and along the
// near wall to the goal. A cube against a corner's cut slides along the cut the same way round:
// where a cut meets a wall the pusher cannot get squarely behind a cube, but on the slant it can.
// Only a cube in the near corners against the side wall goes straight down onto the cut.
Vector3 PushDirection(const Vector3& fromCentre, const Vector3& toGoal) {
  const float side = fromCentre.x < 0 ? -1.0f : 1.0f;
  const Corner corner = NearestCorner(fromCentre);
  const bool farEnd = corner.point.z > 0;
  const bool againstCut = glm::dot(fromCentre - corner.point, corner.inwards) < CubeAgainstCorner;
  const bool againstSide = std::abs(fromCentre.x) > CubeHalfWidth - NearWall;
  if (againstCut && (farEnd || !againstSide)) return glm::normalize(Vector3(farEnd ? side : -side, 0, -1));
  if (againstSide) return {0, 0, -1};
  if (fromCentre.z > CubeHalfDepth - NearWall) return {side, 0, 0};
  if (fromCentre.z < -CubeHalfDepth + NearWall) return {toGoal.x < 0 ? -1.0f : 1.0f, 0, 0};
  if (glm::length(toGoal) < 1e-3f) return {0, 0, -1};
  return glm::normalize(toGoal);
}

// The nearest point to the given one, from the board's centre, that the pusher's centre can reach.
Vector3 Reachable(Vector3 point) {
  point.x = std::clamp(point.x, -FreeHalfWidth, FreeHalfWidth);
  point.z = std::clamp(point.z, -FreeHalfDepth, FreeHalfDepth);
  const Corner corner = NearestCorner(point);
  const float in = glm::dot(point - corner.point, corner.inwards);
  if (in < CornerClearance) point += (CornerClearance - in) * corner.inwards;
  return point;
}

bool InPlay(const engine::GameObject& cube) {
  return cube.GetComponent<engine::physics::Collider>() != nullptr;
}

}  // namespace

void GatheringStrategy::Release(engine::input::Input& input) {
  if (input.GetPointer()) {
    input.InjectRelease();
    _framesLifted = 0;
  }
}

void GatheringStrategy::Steer(engine::input::Input& input, const Vector3& pusher, const Vector3& target) {
  const Vector2 screen{static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())};
  if (!input.GetPointer()) {
    // The pusher reads the finger at physics steps, which not every frame has: stay lifted long
    // enough for one to see it.
    if (++_framesLifted < LiftFrames) return;
    _pressedAt = DragAnchor * screen;
    _pusherAtPress = pusher;
    input.InjectPress(_pressedAt);
    _framesHeld = 0;
    return;
  }
  // Likewise hold still at first, so the drag starts where the finger went down.
  if (++_framesHeld < LiftFrames) return;
  const Vector2 unitsPerPixel{ExpectedUnitsPerScreenWidth / screen.x,
                              ExpectedUnitsPerScreenHeight / screen.y};
  const Vector3 offset = target - _pusherAtPress;
  const Vector2 wanted = _pressedAt + Vector2(offset.x, offset.z) / unitsPerPixel;
  const Vector2 pointer = glm::clamp(wanted, screen * ScreenMargin, screen * (1 - ScreenMargin));
  if (pointer != wanted) {
    // This drag reaches no further: once the pusher is as far as it takes it along an edge the finger
    // is held at, lift the finger for a frame and start again from the anchor. Only that way counts:
    // a pusher held back the other way, by a wall or a cube, would wait on the edge for ever.
    const Vector2 reach = (pointer - _pressedAt) * unitsPerPixel;
    const Vector2 left = Vector2(_pusherAtPress.x, _pusherAtPress.z) + reach - Vector2(pusher.x, pusher.z);
    const bool acrossSpent = pointer.x != wanted.x && std::abs(left.x) < ReachedDistance;
    const bool upSpent = pointer.y != wanted.y && std::abs(left.y) < ReachedDistance;
    if (acrossSpent || upSpent) {
      Release(input);
      return;
    }
  }
  input.InjectMove(pointer);
}

void GatheringStrategy::Act(engine::Scene& scene, engine::input::Input& input) {
  engine::GameObject* root = scene.Find(Scene::GatheringBuilder::ObjectName);
  engine::GameObject* pusherObject = root ? root->FindChild("Collector") : nullptr;
  engine::GameObject* goalObject =
      root ? root->FindChild(MiniGames::Gathering::GatheringCubeBehaviour::GoalName) : nullptr;
  if (!root || !root->IsActiveInHierarchy() || !pusherObject || !goalObject) {
    Release(input);
    return;
  }
  const Vector3 pusher = Flat(pusherObject->GetTransform().GetPosition());
  const Vector3 goal = Flat(goalObject->GetTransform().GetPosition());
  const Vector3 centre = Flat(root->GetTransform().GetPosition());

  ++_frame;
  if (_cube && _framesOnCube++ > MaxFramesOnCube) {
    _givenUp[_cube.Get()] = _frame + GiveUpFrames;
    _cube = nullptr;
  }
  if (!_cube || !InPlay(*_cube)) {
    _cube = nullptr;
    _framesOnCube = 0;
    std::erase_if(_givenUp, [this](const auto& entry) { return entry.second < _frame; });
    float nearest = std::numeric_limits<float>::infinity();
    for (auto* cube : root->GetComponentsInChildren<MiniGames::Gathering::GatheringCubeBehaviour>()) {
      if (!InPlay(cube->GetGameObject())) continue;
      // Given-up cubes count as far away, so they are taken again only when nothing else is left.
      const float penalty = _givenUp.contains(&cube->GetGameObject()) ? GivenUpPenalty : 0;
      const float distance = glm::length(Flat(cube->GetTransform().GetPosition()) - goal) + penalty;
      if (distance < nearest) {
        nearest = distance;
        _cube = &cube->GetGameObject();
      }
    }
  }
  if (!_cube) {
    Release(input);
    return;
  }
  const Vector3 cube = Flat(_cube->GetTransform().GetPosition());
  const Vector3 along = PushDirection(cube - centre, goal - cube);
  const Vector3 across{along.z, 0, -along.x};
  const Vector3 behind = cube - along * LineUpDistance;
  const Vector3 lineUp = centre + Reachable(behind - centre);
  // Against a wall the pusher cannot get right behind the cube: as close as it gets will do.
  const bool walledIn = glm::length(lineUp - behind) > 0.05f;
  const Vector3 fromCube = pusher - cube;
  const float ahead = glm::dot(fromCube, along);
  const float aside = glm::dot(fromCube, across);

  Vector3 target;
  if (ahead < 0 && (walledIn || std::abs(aside) < OffLineDistance) &&
      glm::length(pusher - lineUp) < LinedUpDistance + 0.5f) {
    // Behind the cube and on its line: push it through towards the goal. Anywhere else the pusher heads
    // straight for the line-up point; what it shoves on the way only moves.
    target = cube + along * PushLead;
  } else {
    target = lineUp;
  }
  Steer(input, pusher, Vector3(target.x, pusher.y, target.z));
}

}  // namespace Brindle::Automation
