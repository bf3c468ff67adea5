/*
 * Steps a real scene in frames of a sixtieth of a second and reads the live particles back to
 * check a particle system. Each test fills in settings, lets the fixture put one system on an
 * object at (1, 2, 3), then emits a burst or plays a stream before running frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Rng.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace {

using engine::render::ParticleSettings;
using engine::render::ParticleSystem;

constexpr float Dt = 1.0f / 60.0f;

class ParticleSystemTest : public testing::Test {
 protected:
  ParticleSystem& Add(const ParticleSettings& settings) {
    // Seeded before anything is emitted, so draws from the shared generator repeat whichever tests
    // ran earlier.
    engine::Random::Seed(7);
    auto& object = _scene.CreateGameObject("fountain");
    object.GetTransform().SetPosition({1, 2, 3});
    return object.AddComponent<ParticleSystem>(settings);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) _scene.Frame(Dt);
  }

  engine::Scene _scene;
};

TEST_F(ParticleSystemTest, BurstLeavesUpwardsWithinTheConeAndDiesAfterItsLifetime) {
  ParticleSettings settings;
  settings.lifetime = 0.5f;
  settings.speed = 4;
  settings.spreadDegrees = 20;
  settings.gravity = 0;
  ParticleSystem& particles = Add(settings);
  particles.Emit(50);
  ASSERT_EQ(particles.Particles().size(), 50u);
  for (const auto& particle : particles.Particles()) {
    EXPECT_EQ(particle.position, engine::Vector3(1, 2, 3));
    EXPECT_NEAR(glm::length(particle.velocity), 4, 1e-4f);
    // Dividing by the speed leaves the cosine of the angle from vertical, which a 20 degree cone
    // keeps above about 0.94.
    EXPECT_GE(particle.velocity.y / 4, std::cos(glm::radians(20.0f)) - 1e-5f);
  }
  Frames(10);
  ASSERT_EQ(particles.Particles().size(), 50u);
  EXPECT_GT(particles.Particles().front().position.y, 2);
  EXPECT_LT(particles.ColorOf(particles.Particles().front()).a, settings.color.a);
  // 31 frames in all, about 0.517 s. At 30 the age would sit right on the 0.5 s lifetime, where
  // rounding decides.
  Frames(21);
  EXPECT_TRUE(particles.Particles().empty());
}

TEST_F(ParticleSystemTest, StreamEmitsAtItsRateWhilePlayingAndRespectsTheCap) {
  ParticleSettings settings;
  settings.lifetime = 10;
  settings.emissionRate = 30;
  ParticleSystem& particles = Add(settings);
  Frames(30);
  EXPECT_TRUE(particles.Particles().empty());
  particles.Play();
  EXPECT_TRUE(particles.IsEmitting());
  Frames(60);
  // One second at 30 per second, with one particle of slack for rounding. The 10 s lifetime lets
  // none die meanwhile.
  EXPECT_NEAR(static_cast<int>(particles.Particles().size()), 30, 1);
  particles.Stop();
  EXPECT_FALSE(particles.IsEmitting());
  Frames(30);
  EXPECT_NEAR(static_cast<int>(particles.Particles().size()), 30, 1);

  // About 30 are alive, so a burst of 100 has room for about 10.
  particles.Settings().maxParticles = 40;
  particles.Emit(100);
  EXPECT_EQ(particles.Particles().size(), 40u);
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
  ParticleSettings settings;
  settings.spreadDegrees = 0;
  settings.speed = 1;
  settings.gravity = 10;
  ParticleSystem& particles = Add(settings);
  particles.Emit(1);
  Frames(30);
  // Half a second at 10 turns a speed of 1 into about -4; 0.49 puts the limit at -3.9.
  EXPECT_LT(particles.Particles().front().velocity.y, 1 - 10 * 0.49f);
  EXPECT_LT(particles.Particles().front().position.y, 2);
}

TEST_F(ParticleSystemTest, InactiveSystemStandsStill) {
  ParticleSettings settings;
  settings.gravity = 0;
  ParticleSystem& particles = Add(settings);
  particles.Emit(3);
  particles.GetGameObject().SetActive(false);
  Frames(120);
  ASSERT_EQ(particles.Particles().size(), 3u);
  EXPECT_EQ(particles.Particles().front().age, 0);
}

}  // namespace
