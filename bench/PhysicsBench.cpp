#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "Comparison.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr float StepSeconds = 0.02f;
// Each drop starts from a fresh world and runs this many steps: the fall, the landing and settling.
// Every drop is the same, so both benchmarks average the same work whatever their iteration counts.
constexpr int StepsPerDrop = 150;
constexpr float AngularDrag = 0.05f;

// Two layers of 10 x 10 unit boxes two units apart, dropped onto a floor whose top is at y = 0.
std::vector<btVector3> DropPositions() {
  std::vector<btVector3> positions;
  for (int level = 0; level < 2; ++level) {
    for (int row = 0; row < 10; ++row) {
      for (int column = 0; column < 10; ++column) {
        positions.emplace_back(-9.0f + 2 * column, 2.0f + 2 * level, -9.0f + 2 * row);
      }
    }
  }
  return positions;
}

// The damping the engine gives a body with the default angular drag, so both worlds match.
float AngularDamping() {
  return 1 - std::pow(1 + AngularDrag * StepSeconds, -1 / StepSeconds);
}

// A bare Bullet world with the same shapes and settings the engine uses.
class BareWorld {
 public:
  BareWorld() : _dispatcher(&_configuration), _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
    _world.setGravity(btVector3(0, -9.81f, 0));
    _floor.setCollisionShape(&_floorShape);
    _floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    _floor.forceActivationState(ISLAND_SLEEPING);
    _world.addCollisionObject(&_floor, 1, -1);
    btVector3 inertia;
    _boxShape.calculateLocalInertia(1, inertia);
    for (const btVector3& position : DropPositions()) {
      btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &_boxShape, inertia);
      info.m_startWorldTransform.setOrigin(position);
      _bodies.push_back(std::make_unique<btRigidBody>(info));
      _bodies.back()->setDamping(0, AngularDamping());
      _world.addRigidBody(_bodies.back().get(), 1, -1);
    }
  }
  ~BareWorld() {
    for (const auto& body : _bodies) _world.removeRigidBody(body.get());
    _world.removeCollisionObject(&_floor);
  }

  void Step() { _world.stepSimulation(StepSeconds, 0); }

 private:
  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher;
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  btDiscreteDynamicsWorld _world;
  btBoxShape _floorShape{btVector3(20, 0.5f, 20)};
  btBoxShape _boxShape{btVector3(0.5f, 0.5f, 0.5f)};
  btCollisionObject _floor;
  std::vector<std::unique_ptr<btRigidBody>> _bodies;
};

// The same scene through the engine: one object per box with a collider and a body.
class EngineWorld {
 public:
  EngineWorld() {
    engine::GameObject& floor = _scene.CreateGameObject("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::physics::BoxCollider>().SetSize({40, 1, 40});
    for (const btVector3& position : DropPositions()) {
      engine::GameObject& box = _scene.CreateGameObject("Box");
      box.GetTransform().SetPosition({position.x(), position.y(), position.z()});
      box.AddComponent<engine::physics::BoxCollider>();
      box.AddComponent<engine::physics::Rigidbody>();
    }
  }

  void Step() { _scene.Frame(StepSeconds); }

 private:
  engine::Scene _scene;
  engine::physics::PhysicsWorld _world{_scene};
};

template <class World>
void RunDrops(benchmark::State& state) {
  std::unique_ptr<World> world;
  int step = 0;
  for (auto _ : state) {
    if (step++ % StepsPerDrop == 0) {
      state.PauseTiming();
      world.reset();
      world = std::make_unique<World>();
      state.ResumeTiming();
    }
    world->Step();
  }
}

void BM_Baseline_BulletStep(benchmark::State& state) {
  RunDrops<BareWorld>(state);
}
BENCHMARK(BM_Baseline_BulletStep)->Unit(benchmark::kMicrosecond);

void BM_PhysicsWorldStep(benchmark::State& state) {
  RunDrops<EngineWorld>(state);
}
BENCHMARK(BM_PhysicsWorldStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCH_COMPARE(BM_PhysicsWorldStep, BM_Baseline_BulletStep, 1.2);

