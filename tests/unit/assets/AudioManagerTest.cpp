/*
 * Checks the effects assigned to the audio manager: short, mostly of different lengths, free to
 * overlap, and paused through the manager. The fixture provides a recording device to the scene,
 * gives the manager a source on a second object and then assigns the clips, so what the manager
 * plays can be read back from the device.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/core/Scene.h"
#include "game/Managers/AudioManager.h"
#include "game/Scene/SoundEffects.h"

using Brindle::Managers::AudioManager;

namespace {

class AudioManagerTest : public ::testing::Test {
 protected:
  AudioManagerTest() {
    scene.Provide<engine::audio::AudioDevice>(device);
    auto& object = scene.CreateGameObject("Audio");
    manager.audioSource = &object.AddComponent<engine::audio::AudioSource>();
    Brindle::Scene::SoundEffects::Assign(manager);
  }

  // Declaration order matters: the manager is created from the scene, and the device, declared
  // first, is destroyed after the scene that refers to it.
  engine::audio::HeadlessAudioDevice device;
  engine::Scene scene;
  AudioManager& manager = scene.CreateGameObject("AudioManager").AddComponent<AudioManager>();
};

TEST_F(AudioManagerTest, SevenDistinctShortEffects) {
  std::set<std::size_t> lengths;
  for (const auto& clip :
       {manager.backAudioClip, manager.okAudioClip, manager.scanningAudioClip, manager.cashierAudioClip,
        manager.completedAudioClip, manager.updatingAudioClip, manager.rewardAudioClip}) {
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->LengthSeconds(), 0.05);
    EXPECT_LT(clip->LengthSeconds(), 1.5);
    lengths.insert(clip->Samples().size());
  }
  // The number of samples stands in for the content, and two effects may happen to be equally
  // long, so five lengths among seven clips are enough.
  EXPECT_GE(lengths.size(), 5u) << "the effects differ";
}

TEST_F(AudioManagerTest, EffectsLayerAndPauseWithTheSource) {
  manager.PlayScanning();
  manager.PlayCashier();
  ASSERT_EQ(device.Plays().size(), 2u);
  EXPECT_EQ(device.Plays()[0].clipName, "Scanning");
  EXPECT_EQ(device.Plays()[1].clipName, "Cashier");
  EXPECT_TRUE(manager.audioSource->IsPlaying());
  manager.SetIsPaused(true);
  EXPECT_TRUE(manager.audioSource->IsPaused());
  manager.SetIsPaused(false);
  EXPECT_FALSE(manager.audioSource->IsPaused());
}

}  // namespace
