#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenRunner.h"

namespace glm {
inline void PrintTo(const vec3& v, std::ostream* out) {
  *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace glm

namespace tween_test {

// A headless scene with a tween runner, driven at the default 60 Hz.
class TweenFixture : public ::testing::Test {
 protected:
  static constexpr float FrameTime = 1.0f / 60;
  // Completion is seen at frame granularity: a wait can land one frame either side.
  static constexpr float OneFrame = FrameTime + 1e-4f;

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) scene.Frame(FrameTime);
  }

  // Runs frames until done() holds and returns how many ran; gives up after limit frames.
  int FramesUntil(const std::function<bool()>& done, int limit = 1000) {
    for (int frames = 1; frames <= limit; ++frames) {
      scene.Frame(FrameTime);
      if (done()) return frames;
    }
    ADD_FAILURE() << "condition not met within " << limit << " frames";
    return limit;
  }

  float Now() const { return scene.GetTime().time(); }

  engine::Scene scene;
  engine::tween::TweenRunner runner{scene};
};

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected,
                       float tolerance = 1e-4f) {
  EXPECT_LE(glm::length(actual - expected), tolerance)
      << "actual " << ::testing::PrintToString(actual) << ", expected " << ::testing::PrintToString(expected);
}

// Rotations are equal up to sign.
inline void ExpectSameRotation(const engine::Quaternion& actual, const engine::Quaternion& expected) {
  EXPECT_GT(std::abs(glm::dot(glm::normalize(actual), glm::normalize(expected))), 1 - 1e-5f);
}

}  // namespace tween_test
