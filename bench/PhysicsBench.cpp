#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "Comparison.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr float StepSeconds = 0.02f;
// Each drop starts from a fresh world and runs this many steps: the fall, the landing and settling.
// Every drop is the same, so both benchmarks average the same work whatever their iteration counts.
constexpr int StepsPerDrop = 150;
constexpr float AngularDrag = 0.05f;

// The material scene: every box and the floor share one surface, and the boxes are thrown down at a
// speed that makes every falling step longer than a box's sweep radius, so continuous detection
// sweeps each body each step until it lands.
constexpr float Friction = 0.4f;
constexpr float RollingFriction = 0.02f;
constexpr float Bounciness = 0.3f;
constexpr float ThrowSpeed = 30;
constexpr float SweepRadius = 0.5f;

// What each variant of the scene switches on.
struct Settings {
  bool MaterialsAndContinuous = false;
};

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

// A bare Bullet world with the same shapes and settings the engine uses. With materials, each object
// gets the values whose products (Bullet's own combine) are the engine's averages of equal values, so
// every contact has the same friction, rolling friction and restitution in both worlds; continuous
// detection is Bullet's own swept sphere.
class BareWorld {
 public:
  explicit BareWorld(Settings settings)
      : _dispatcher(&_configuration), _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
    _world.setGravity(btVector3(0, -9.81f, 0));
    _floor.setCollisionShape(&_floorShape);
    _floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    _floor.forceActivationState(ISLAND_SLEEPING);
    if (settings.MaterialsAndContinuous) SetSurface(_floor);
    _world.addCollisionObject(&_floor, 1, -1);
    btVector3 inertia;
    _boxShape.calculateLocalInertia(1, inertia);
    for (const btVector3& position : DropPositions()) {
      btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &_boxShape, inertia);
      info.m_startWorldTransform.setOrigin(position);
      _bodies.push_back(std::make_unique<btRigidBody>(info));
      btRigidBody& body = *_bodies.back();
      body.setDamping(0, AngularDamping());
      if (settings.MaterialsAndContinuous) {
        SetSurface(body);
        body.setCcdMotionThreshold(SweepRadius);
        body.setCcdSweptSphereRadius(SweepRadius);
        body.setLinearVelocity(btVector3(0, -ThrowSpeed, 0));
      }
      _world.addRigidBody(&body, 1, -1);
    }
  }
  ~BareWorld() {
    for (const auto& body : _bodies) _world.removeRigidBody(body.get());
    _world.removeCollisionObject(&_floor);
  }

  void Step() { _world.stepSimulation(StepSeconds, 0); }

 private:
  static void SetSurface(btCollisionObject& object) {
    const float friction = std::sqrt(Friction);
    object.setFriction(friction);
    object.setRestitution(std::sqrt(Bounciness));
    // Bullet combines rolling friction as r0 * f1 + r1 * f0.
    object.setRollingFriction(RollingFriction / (2 * friction));
  }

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
  explicit EngineWorld(Settings settings) {
    engine::physics::PhysicsMaterial surface;
    surface.Friction = Friction;
    surface.RollingFriction = RollingFriction;
    surface.Bounciness = Bounciness;
    engine::GameObject& floor = _scene.CreateGameObject("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    auto& floorCollider = floor.AddComponent<engine::physics::BoxCollider>();
    floorCollider.SetSize({40, 1, 40});
    if (settings.MaterialsAndContinuous) floorCollider.SetMaterial(surface);
    for (const btVector3& position : DropPositions()) {
      engine::GameObject& box = _scene.CreateGameObject("Box");
      box.GetTransform().SetPosition({position.x(), position.y(), position.z()});
      auto& collider = box.AddComponent<engine::physics::BoxCollider>();
      auto& body = box.AddComponent<engine::physics::Rigidbody>();
      if (settings.MaterialsAndContinuous) {
        collider.SetMaterial(surface);
        body.SetCollisionDetectionMode(engine::physics::CollisionDetectionMode::Continuous);
        body.SetVelocity({0, -ThrowSpeed, 0});
      }
    }
  }

  void Step() { _scene.Frame(StepSeconds); }

 private:
  engine::Scene _scene;
  engine::physics::PhysicsWorld _world{_scene};
};

template <class World>
void RunDrops(benchmark::State& state, Settings settings = {}) {
  std::unique_ptr<World> world;
  int step = 0;
  for (auto _ : state) {
    if (step++ % StepsPerDrop == 0) {
      state.PauseTiming();
      world.reset();
      world = std::make_unique<World>(settings);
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

void BM_Baseline_BulletStepMaterialsContinuous(benchmark::State& state) {
  RunDrops<BareWorld>(state, {.MaterialsAndContinuous = true});
}
BENCHMARK(BM_Baseline_BulletStepMaterialsContinuous)->Unit(benchmark::kMicrosecond);

void BM_PhysicsWorldStepMaterialsContinuous(benchmark::State& state) {
  RunDrops<EngineWorld>(state, {.MaterialsAndContinuous = true});
}
BENCHMARK(BM_PhysicsWorldStepMaterialsContinuous)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCH_COMPARE(BM_PhysicsWorldStep, BM_Baseline_BulletStep, 1.2);
BENCH_COMPARE(BM_PhysicsWorldStepMaterialsContinuous, BM_Baseline_BulletStepMaterialsContinuous, 1.2);
