/*
 * Gives the physics tests a scene with a physics world attached, helpers that put colliders and
 * bodies into it, and a component that logs the callbacks its object receives. A test builds its
 * objects, advances time with RunFrames or scene.Frame, then reads transforms, bodies or the
 * recorder's log. Time moves only through those frames, so a test controls exactly how many steps
 * have passed.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace glm {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to sit in the namespace of the
// vector type itself.
inline void PrintTo(const vec3& v, std::ostream* out) {
  *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace glm

namespace physics_test {

using engine::GameObject;
using engine::Vector3;
using namespace engine::physics;

// Writes every physics callback its object receives as "kind:other object", with collision details.
class ContactRecorder : public engine::Component {
 public:
  void OnTriggerEnter(Collider& other) override { Record("trigger-enter", other); }
  void OnTriggerStay(Collider& other) override { Record("trigger-stay", other); }
  void OnTriggerExit(Collider& other) override { Record("trigger-exit", other); }
  void OnCollisionEnter(const Collision& collision) override {
    Record("collision-enter", *collision.OtherCollider);
    // The vector keeps its own copy, so a test can read the details after the callback has
    // returned.
    enters.push_back(collision);
  }
  void OnCollisionExit(const Collision& collision) override {
    Record("collision-exit", *collision.OtherCollider);
    exits.push_back(collision);
  }

  // Events with repeated stays folded into one, as "kind:other".
  std::vector<std::string> Folded() const {
    std::vector<std::string> folded;
    for (const std::string& event : events) {
      // An event is dropped only if it is a stay equal to the one just before it. A doubled enter
      // or exit therefore still shows in the result, and stays of two objects that alternate are
      // not folded.
      if (folded.empty() || folded.back() != event || event.find("stay") == std::string::npos)
        folded.push_back(event);
    }
    return folded;
  }
  int Count(const std::string& event) const {
    int count = 0;
    for (const std::string& e : events) count += e == event ? 1 : 0;
    return count;
  }

  std::vector<std::string> events;
  std::vector<Collision> enters;
  std::vector<Collision> exits;

 private:
  void Record(const std::string& kind, Collider& other) {
    // Objects are told apart by name alone, so a test that counts events needs distinct names.
    events.push_back(kind + ":" + other.GetGameObject().GetName());
  }
};

// A headless scene with a physics world, stepped one fixed step (0.02 s) per frame.
class PhysicsFixture : public ::testing::Test {
 protected:
  static constexpr float Step = 0.02f;

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) scene.Frame(Step);
  }

  GameObject& MakeObject(const std::string& name, const Vector3& position, GameObject* parent = nullptr) {
    GameObject& object = scene.CreateGameObject(name, parent ? &parent->GetTransform() : nullptr);
    object.GetTransform().SetPosition(position);
    return object;
  }

  // A box with the given size; with a body when dynamic.
  GameObject& MakeBox(const std::string& name, const Vector3& position, const Vector3& size, bool dynamic,
                      bool trigger = false) {
    GameObject& object = MakeObject(name, position);
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    if (dynamic) object.AddComponent<Rigidbody>();
    return object;
  }

  // A static floor whose top face is at y = 0.
  GameObject& MakeFloor(const std::string& name = "Floor") {
    // A centre at -0.5 and a height of 1 put the top at -0.5 + 0.5 = 0, so a unit box rests with
    // its centre at y = 0.5.
    return MakeBox(name, {0, -0.5f, 0}, {40, 1, 40}, false);
  }

  engine::Scene scene;
  // Must stay below the scene: members are built in order and destroyed in reverse, so the world
  // goes before the scene it was built from.
  PhysicsWorld world{scene};
};

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
  // The tolerance bounds the length of the difference, not each component on its own.
  EXPECT_LE(glm::length(actual - expected), tolerance)
      << "actual " << ::testing::PrintToString(actual) << ", expected " << ::testing::PrintToString(expected);
}

}  // namespace physics_test
