#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "Comparison.h"
#include "game/MiniGames/Gathering/GatheringMiniGameManager.h"
#include "game/Scene/GatheringBuilder.h"

namespace {

constexpr float StepSeconds = 0.02f;
using Brindle::Scene::GatheringBuilder;
// The gathering board's ten times the normal gravity, and a board of 8 by 11.
constexpr float Gravity = -98.1f;
// Bullet multiplies the two objects' friction; these give the engine's averages of the cube's own and
// the board's default 0.25 (cube on cube, and the mean of the two on the board).
const float CubeFriction = std::sqrt(GatheringBuilder::CubeFriction);
const float BoardFriction = (GatheringBuilder::CubeFriction + 0.25f) / 2 / CubeFriction;

// Every cube of the picture, at rest on the board and kept awake, on the grid of the given span: as
// laid out, or packed edge to edge like the pile a shove sets going (each cube touching its neighbours).
// The cost of one step that Bullet alone cannot go below, whatever the engine and the game do around it.
class PictureWorld {
 public:
  explicit PictureWorld(float span)
      : _dispatcher(&_configuration), _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
    _world.setGravity(btVector3(0, Gravity, 0));
    _board.setCollisionShape(&_boardShape);
    _board.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.2f, 0)));
    _board.setFriction(BoardFriction);
    _world.addCollisionObject(&_board, 1, -1);
    btVector3 inertia;
    _cubeShape.calculateLocalInertia(GatheringBuilder::CubeMass, inertia);
    // Bullet's damping for the engine's drag: the velocity divided by (1 + drag * dt) each step.
    const float damping = 1 - std::pow(1 + GatheringBuilder::CubeDrag * StepSeconds, -1 / StepSeconds);
    for (const btVector3& position : CubePositions(span)) {
      btRigidBody::btRigidBodyConstructionInfo info(GatheringBuilder::CubeMass, nullptr, &_cubeShape,
                                                    inertia);
      info.m_startWorldTransform.setOrigin(position);
      _cubes.push_back(std::make_unique<btRigidBody>(info));
      btRigidBody& cube = *_cubes.back();
      cube.setFriction(CubeFriction);
      cube.setDamping(damping, 0);
      cube.forceActivationState(DISABLE_DEACTIVATION);
      _world.addRigidBody(&cube, 1, -1);
    }
  }
  ~PictureWorld() {
    for (const auto& cube : _cubes) _world.removeRigidBody(cube.get());
    _world.removeCollisionObject(&_board);
  }

  void Step() { _world.stepSimulation(StepSeconds, 0); }

 private:
  // The cells of the game's picture that hold a letter, where the game lays them out.
  static std::vector<btVector3> CubePositions(float span) {
    using Brindle::MiniGames::Gathering::GatheringMiniGameManager;
    std::vector<btVector3> positions;
    for (const auto& cell : GatheringMiniGameManager::PictureCells(
             GatheringMiniGameManager::Candidates().front(), engine::Vector3(span))) {
      if (cell.index != ' ') positions.emplace_back(cell.offset.x, cell.offset.y, cell.offset.z);
    }
    return positions;
  }

  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher;
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  btDiscreteDynamicsWorld _world;
  btBoxShape _boardShape{btVector3(4, 0.2f, 5.5f)};
  btBoxShape _cubeShape{btVector3(GatheringBuilder::CubeEdge / 2, GatheringBuilder::CubeEdge / 2,
                                  GatheringBuilder::CubeEdge / 2)};
  btCollisionObject _board;
  std::vector<std::unique_ptr<btRigidBody>> _cubes;
};

void PictureSteps(benchmark::State& state, float span) {
  PictureWorld world(span);
  // Settled first, so every step measured is a step of cubes resting on the board.
  for (int step = 0; step < 50; ++step) world.Step();
  for (auto _ : state) world.Step();
}

void BM_Baseline_GatheringPictureBulletStep(benchmark::State& state) {
  PictureSteps(state, GatheringBuilder::CubeSpan);
}
BENCHMARK(BM_Baseline_GatheringPictureBulletStep)->Unit(benchmark::kMicrosecond);

void BM_Baseline_GatheringPackedPictureBulletStep(benchmark::State& state) {
  PictureSteps(state, GatheringBuilder::CubeEdge);
}
BENCHMARK(BM_Baseline_GatheringPackedPictureBulletStep)->Unit(benchmark::kMicrosecond);

}  // namespace

// How many bare steps of the awake picture the gathering stage's 99th-percentile frame costs. Its
// slowest frames are shoves of the packed pile, so the goal is against that step: what the engine and the
// game add to it (contacts delivered, poses written, the frame around them) stays under half of it.
static const ComparisonRegistrar gatheringAgainstBareStep(
    "BM_StageFrameP99/Gathering/iterations:3/manual_time", "BM_Baseline_GatheringPictureBulletStep", 0);
static const ComparisonRegistrar gatheringAgainstPackedStep(
    "BM_StageFrameP99/Gathering/iterations:3/manual_time", "BM_Baseline_GatheringPackedPictureBulletStep",
    1.5);
