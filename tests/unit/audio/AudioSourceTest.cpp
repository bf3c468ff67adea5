/*
 * Follows one-shot sounds from an AudioSource to a device that records plays instead of sounding
 * them. The fixture updates the device from the scene's input phase, so voices age only when a
 * test runs frames, and a test can stop just before or after a clip ends. Results are read from
 * the list of plays or by voice id, which counts from 1 in order of play. Separate tests cover the
 * validity of clips and the limit on the record of plays.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using engine::audio::AudioClip;
using engine::audio::AudioSource;
using engine::audio::HeadlessAudioDevice;

namespace {

constexpr float Frame = 1.0f / 60.0f;

std::shared_ptr<const AudioClip> ClipOf(const std::string& name, double seconds) {
  // Half a second makes 22050 mono samples; their value is constant because only the length
  // matters to these tests.
  return std::make_shared<AudioClip>(
      name, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * AudioClip::SampleRate), 100), 1);
}

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    scene.Provide<engine::audio::AudioDevice>(device);
    scene.AddFrameHook(engine::FramePhase::Input, [this](float dt) { device.Update(dt); });
  }
  // Objects are destroyed while the device and clips still exist, since a source that goes away
  // stops its voices on the device.
  ~AudioSourceTest() override { scene.DestroyAllNow(); }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) scene.Frame(Frame);
  }
  std::vector<std::string> PlayedNames() const {
    std::vector<std::string> names;
    for (const auto& play : device.Plays()) names.push_back(play.clipName);
    return names;
  }

  HeadlessAudioDevice device;
  engine::Scene scene;
  engine::GameObject& object = scene.CreateGameObject("AudioManager");
  AudioSource& source = object.AddComponent<AudioSource>();
  std::shared_ptr<const AudioClip> ok = ClipOf("ok", 0.5);
  std::shared_ptr<const AudioClip> scan = ClipOf("scan", 0.25);
};

TEST_F(AudioSourceTest, OneShotsStartedBackToBackOverlap) {
  source.PlayOneShot(ok);
  source.PlayOneShot(scan);
  EXPECT_THAT(PlayedNames(), testing::ElementsAre("ok", "scan"));
  RunFrames(6);
  EXPECT_TRUE(source.IsPlaying());
  // This scan starts at frame 6 and lasts 15 frames, to frame 21; ok runs to frame 30. The checks
  // fall at frames 18 and 36.
  source.PlayOneShot(scan);
  RunFrames(12);  // 0.3 s: the first scan has ended, the second and ok sound on
  EXPECT_TRUE(source.IsPlaying());
  RunFrames(18);  // 0.6 s: everything has ended
  EXPECT_FALSE(source.IsPlaying());
  ASSERT_EQ(device.Plays().size(), 3u);
  EXPECT_DOUBLE_EQ(device.Plays()[0].time, 0.0);
  EXPECT_NEAR(device.Plays()[2].time, 6 * Frame, 1e-6);
}

TEST_F(AudioSourceTest, TheSourceVolumeScalesEachOneShotAndReachesThosePlaying) {
  source.SetVolume(0.5f);
  source.PlayOneShot(ok, 0.6f);
  source.PlayOneShot(scan, 4.0f);
  // 0.5 * 0.6 gives 0.3, while 0.5 * 4 gives 2 and is held at 1.
  EXPECT_FLOAT_EQ(device.Plays()[0].volume, 0.3f);
  EXPECT_FLOAT_EQ(device.Plays()[1].volume, 1.0f);  // never above full
  source.SetVolume(0.25f);
  EXPECT_FLOAT_EQ(device.VolumeOf(1), 0.15f);
  // 0.25 * 4 is still 1, so the one-shot's own factor of 4 must be kept as given; scaling the
  // limited volume would give 0.5.
  EXPECT_FLOAT_EQ(device.VolumeOf(2), 1.0f);
  source.SetVolume(-3.0f);
  EXPECT_FLOAT_EQ(source.Volume(), 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsEveryOneShotAndUnPauseGoesOnWhereItStopped) {
  source.PlayOneShot(ok);
  RunFrames(15);  // 0.25 s of 0.5 s played
  source.Pause();
  EXPECT_TRUE(source.IsPaused());
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(device.IsPaused(1));
  RunFrames(120);  // paused voices do not run out
  EXPECT_TRUE(device.IsAlive(1));
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying());
  // 15 frames before the pause and 14 after make 29 of the clip's 30; two more go past the end
  // with a frame to spare for rounding.
  RunFrames(14);
  EXPECT_TRUE(source.IsPlaying());
  RunFrames(2);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsAskedForWhilePausedStartOnUnPause) {
  source.Pause();
  source.PlayOneShot(ok);
  source.PlayOneShot(scan, 0.5f);
  EXPECT_TRUE(device.Plays().empty());
  RunFrames(30);
  source.UnPause();
  EXPECT_THAT(PlayedNames(), testing::ElementsAre("ok", "scan"));
  // The play is recorded at the moment of UnPause, half a second in, not when it was asked for.
  EXPECT_NEAR(device.Plays()[0].time, 30 * Frame, 1e-6);
  EXPECT_FLOAT_EQ(device.Plays()[1].volume, 0.5f);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, TheMasterVolumeIsRecordedWithEachPlay) {
  device.SetMasterVolume(0.0f);
  source.PlayOneShot(ok);
  device.SetMasterVolume(1.5f);
  source.PlayOneShot(ok);
  EXPECT_FLOAT_EQ(device.Plays()[0].masterVolume, 0.0f);
  // The master volume is limited to 1 as well, so 1.5 is recorded as 1.
  EXPECT_FLOAT_EQ(device.Plays()[1].masterVolume, 1.0f);
}

TEST_F(AudioSourceTest, AnInactiveSourcePlaysNothingAndDisablingSilencesIt) {
  std::vector<std::string> warnings;
  // The sink refers to a local vector, so the previous one must be put back before the test
  // returns. Checks up to that point are non-fatal for this reason: a fatal one would return early
  // and leave the sink in place.
  auto previous =
      engine::Log::SetSink([&](engine::LogLevel, std::string_view text) { warnings.emplace_back(text); });
  source.PlayOneShot(ok);
  source.SetEnabled(false);
  EXPECT_FALSE(device.IsAlive(1));
  EXPECT_FALSE(source.IsPlaying());
  source.PlayOneShot(scan);
  object.SetActive(true);
  source.SetEnabled(true);
  object.SetActive(false);
  source.PlayOneShot(scan);
  engine::Log::SetSink(previous);
  EXPECT_THAT(PlayedNames(), testing::ElementsAre("ok"));
  // One warning for each refused scan: the first met a disabled component, the second an inactive
  // object.
  EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(AudioSourceTest, DestroyingTheSourceStopsItsOneShots) {
  source.PlayOneShot(ok);
  scene.Destroy(object);
  // A single frame is far too short for the half-second clip to run out, so the voice can only
  // have ended through the destruction.
  RunFrames(1);
  EXPECT_FALSE(device.IsAlive(1));
}

TEST(AudioClipTest, HoldsWholeFramesOfMonoOrStereo) {
  // Two samples make one stereo frame, so 88200 samples are 44100 frames, or one second.
  const AudioClip stereo("s", std::vector<std::int16_t>(AudioClip::SampleRate * 2, 0), 2);
  EXPECT_EQ(stereo.FrameCount(), static_cast<std::size_t>(AudioClip::SampleRate));
  EXPECT_DOUBLE_EQ(stereo.LengthSeconds(), 1.0);
  EXPECT_THROW(AudioClip("odd", std::vector<std::int16_t>(3, 0), 2), std::invalid_argument);
  EXPECT_THROW(AudioClip("empty", {}, 1), std::invalid_argument);
  // Six samples would be one whole frame of six channels, so it is the channel count that is
  // refused.
  EXPECT_THROW(AudioClip("surround", std::vector<std::int16_t>(6, 0), 6), std::invalid_argument);
}

}  // namespace

// A headless run plays for hours: the record of plays keeps the latest ones and stops growing.
TEST(HeadlessAudioDeviceTest, ALongRunKeepsTheLatestPlaysWithoutGrowing) {
  HeadlessAudioDevice device;
  const auto beep = ClipOf("beep", 0.01);
  const auto last = ClipOf("last", 0.01);
  const std::size_t plays = 10 * HeadlessAudioDevice::KeptPlays;
  std::size_t largest = 0;
  for (std::size_t play = 1; play < plays; ++play) {
    // Each voice is stopped at once, so that only the record of plays could grow.
    device.Stop(device.Play(beep, 1));
    largest = std::max(largest, device.Plays().size());
  }
  device.Play(last, 1);
  // The list may reach twice the kept number, which leaves room to drop old entries in batches
  // rather than on each play.
  EXPECT_LE(largest, 2 * HeadlessAudioDevice::KeptPlays);
  ASSERT_GE(device.Plays().size(), HeadlessAudioDevice::KeptPlays);
  EXPECT_EQ(device.Plays().back().clipName, "last");
  EXPECT_EQ(device.Plays().front().clipName, "beep");
}
