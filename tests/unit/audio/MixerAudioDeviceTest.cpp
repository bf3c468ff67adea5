/*
 * Runs the SDL2_mixer device without sound hardware, then checks which device AudioDevice::Open
 * returns for headless and window runs. Playback goes on in real time on another thread, so the
 * clips last ten seconds and none should end by itself during a test. Voices are followed through
 * their ids with IsAlive.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <memory>
#include <vector>

#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/audio/MixerAudioDevice.h"

using engine::audio::AudioClip;
using engine::audio::AudioDevice;
using engine::audio::MixerAudioDevice;

namespace {

// A real SDL2_mixer device on SDL's dummy driver, which mixes in real time without sound hardware.
class MixerAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The driver has to be chosen before this call, because SDL reads the variable when audio is
    // opened. If opening fails, the fatal check below skips the test body, which would otherwise
    // use a null device.
    device = MixerAudioDevice::TryOpen();
    ASSERT_TRUE(device);
  }

  // Samples of the channels are interleaved, so the count grows with the channels: ten seconds of
  // stereo take 882000.
  static std::shared_ptr<const AudioClip> LongClip(int channels) {
    return std::make_shared<AudioClip>(
        "long",
        std::vector<std::int16_t>(static_cast<std::size_t>(AudioClip::SampleRate * 10 * channels), 1000),
        channels);
  }

  std::unique_ptr<MixerAudioDevice> device;
};

TEST_F(MixerAudioDeviceTest, AVoiceIsAliveWhilePlayingOrPausedAndEndsWhenStopped) {
  const auto voice = device->Play(LongClip(1), 0.5f);
  EXPECT_TRUE(device->IsAlive(voice));
  device->Pause(voice);
  EXPECT_TRUE(device->IsAlive(voice));
  device->Resume(voice);
  device->SetVolume(voice, 0.2f);
  EXPECT_TRUE(device->IsAlive(voice));
  device->Stop(voice);
  // Stop takes effect at once, without waiting for an Update, and a later Update must not bring
  // the voice back.
  EXPECT_FALSE(device->IsAlive(voice));
  device->Update(0.1f);
  EXPECT_FALSE(device->IsAlive(voice));
}

// The mixer reads the samples on its own thread; the clip must stay alive though the caller lets go.
TEST_F(MixerAudioDeviceTest, TheDeviceKeepsTheSamplesAliveWhileTheyPlay) {
  auto clip = LongClip(2);
  const auto voice = device->Play(clip, 1.0f);
  clip.reset();
  EXPECT_TRUE(device->IsAlive(voice));
  // Update must not let go of a clip whose voice is still playing.
  device->Update(0.1f);
  EXPECT_TRUE(device->IsAlive(voice));
}

TEST_F(MixerAudioDeviceTest, PlaysBeyondTheChannelsAreDroppedWithoutDisturbingTheOthers) {
  const auto clip = LongClip(1);
  std::vector<AudioDevice::VoiceId> voices;
  // Play returns an id even when no channel is free; such a voice is simply not alive.
  for (int i = 0; i < MixerAudioDevice::ChannelCount + 3; ++i) voices.push_back(device->Play(clip, 1.0f));
  for (int i = 0; i < MixerAudioDevice::ChannelCount; ++i) EXPECT_TRUE(device->IsAlive(voices[i])) << i;
  for (std::size_t i = MixerAudioDevice::ChannelCount; i < voices.size(); ++i)
    EXPECT_FALSE(device->IsAlive(voices[i]));
  // A freed channel serves a new voice; the old voice on it stays ended.
  device->Stop(voices[0]);
  const auto reused = device->Play(clip, 1.0f);
  EXPECT_TRUE(device->IsAlive(reused));
  // An id therefore has to stand for one play and not for the channel it ran on.
  EXPECT_FALSE(device->IsAlive(voices[0]));
}

TEST_F(MixerAudioDeviceTest, TheMasterVolumeIsTheMixersOwn) {
  device->SetMasterVolume(0.5f);
  // SDL2_mixer keeps volume as a whole number from 0 to 128, so a value read back may be off by
  // one step.
  EXPECT_NEAR(device->MasterVolume(), 0.5f, 1.0f / 128);
  device->SetMasterVolume(0.0f);
  EXPECT_FLOAT_EQ(device->MasterVolume(), 0.0f);
  device->SetMasterVolume(1.0f);
  EXPECT_FLOAT_EQ(device->MasterVolume(), 1.0f);
}

TEST(AudioDeviceTest, HeadlessRunsGetTheRecordingDevice) {
  const auto device = AudioDevice::Open(true);
  // The cast yields null for any other class, so this checks the concrete type behind the
  // interface.
  EXPECT_NE(dynamic_cast<engine::audio::HeadlessAudioDevice*>(device.get()), nullptr);
}

TEST(AudioDeviceTest, WindowRunsGetTheMixerDevice) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto device = AudioDevice::Open(false);
  EXPECT_NE(dynamic_cast<MixerAudioDevice*>(device.get()), nullptr);
}

}  // namespace
