/*
 * Picks the playback backend for a run and falls back to the recording device, so that Open does
 * not return null.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/core/Log.h"

namespace engine::audio {

std::unique_ptr<AudioDevice> AudioDevice::Open(bool headless) {
  if (!headless) {
    if (auto mixer = MixerAudioDevice::TryOpen()) return mixer;
    Log::Warning("audio: playing silently");
  }
  return std::make_unique<HeadlessAudioDevice>();
}

}  // namespace engine::audio
