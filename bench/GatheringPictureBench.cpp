#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "Comparison.h"
#include "game/MiniGames/Gathering/GatheringMiniGameManager.h"

namespace {

constexpr float StepSeconds = 0.02f;
// The gathering board as its builder makes it: ten times the normal gravity, small light cubes on a
// grid a little wider than they are, on a board of 8 by 11.
constexpr float Gravity = -98.1f;
constexpr float CubeEdge = 0.36f;
constexpr float CubeSpan = 0.42f;
constexpr float CubeMass = 0.05f;
constexpr float CubeDrag = 1;
// Bullet multiplies the two objects' friction; these give the engine's averages of the cube's 0.12
// and the board's default 0.25 (0.12 cube on cube, 0.185 cube on board).
constexpr float CubeFriction = 0.3464f;
constexpr float BoardFriction = 0.534f;

// Every cube of the picture, at rest on the board and kept awake, as in the first seconds of a stage
// and whenever a shove sets the whole picture going: the cost of one step that Bullet alone cannot go
// below, whatever the engine and the game do around it.
class PictureWorld {
 public:
  PictureWorld()
      : _dispatcher(&_configuration), _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
    _world.setGravity(btVector3(0, Gravity, 0));
    _board.setCollisionShape(&_boardShape);
    _board.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.2f, 0)));
    _board.setFriction(BoardFriction);
    _world.addCollisionObject(&_board, 1, -1);
    btVector3 inertia;
    _cubeShape.calculateLocalInertia(CubeMass, inertia);
    // Bullet's damping for the engine's drag: the velocity divided by (1 + drag * dt) each step.
    const float damping = 1 - std::pow(1 + CubeDrag * StepSeconds, -1 / StepSeconds);
    for (const btVector3& position : CubePositions()) {
      btRigidBody::btRigidBodyConstructionInfo info(CubeMass, nullptr, &_cubeShape, inertia);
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
  // The cells of the game's picture that hold a letter, centred on the board.
  static std::vector<btVector3> CubePositions() {
    const std::string& picture =
        Brindle::MiniGames::Gathering::GatheringMiniGameManager::Candidates().front();
    std::vector<std::string> lines(1);
    for (const char c : picture) {
      if (c == '\n') {
        lines.emplace_back();
      } else {
        lines.back() += c;
      }
    }
    std::vector<btVector3> positions;
    const float rows = static_cast<float>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const float columns = static_cast<float>(lines[i].size());
      for (std::size_t j = 0; j < lines[i].size(); ++j) {
        if (lines[i][j] == ' ') continue;
        positions.emplace_back(((1 - columns) / 2 + static_cast<float>(j)) * CubeSpan, CubeEdge / 2,
                               -((1 - rows) / 2 + static_cast<float>(i)) * CubeSpan);
      }
    }
    return positions;
  }

  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher;
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  btDiscreteDynamicsWorld _world;
  btBoxShape _boardShape{btVector3(4, 0.2f, 5.5f)};
  btBoxShape _cubeShape{btVector3(CubeEdge / 2, CubeEdge / 2, CubeEdge / 2)};
  btCollisionObject _board;
  std::vector<std::unique_ptr<btRigidBody>> _cubes;
};

void BM_Baseline_GatheringPictureBulletStep(benchmark::State& state) {
  PictureWorld world;
  // Settled first, so every step measured is a step of cubes resting on the board.
  for (int step = 0; step < 50; ++step) world.Step();
  for (auto _ : state) world.Step();
}
BENCHMARK(BM_Baseline_GatheringPictureBulletStep)->Unit(benchmark::kMicrosecond);

}  // namespace

// No goal: how many bare steps of the awake picture the gathering stage's 99th-percentile frame costs.
static const ComparisonRegistrar gatheringAgainstBareStep(
    "BM_StageFrameP99/Gathering/iterations:3/manual_time", "BM_Baseline_GatheringPictureBulletStep", 0);
