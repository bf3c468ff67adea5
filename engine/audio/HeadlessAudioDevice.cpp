/*
 * Simulates playback with a table of live voices and their remaining seconds, which Update counts
 * down. A voice that runs out or is stopped is erased, so being in the table is what makes it
 * alive, and changes to an unknown voice do nothing. Each play is also logged with its clip name,
 * time and volumes.
 */
#include "engine/audio/HeadlessAudioDevice.h"

#include <algorithm>
#include <iterator>

#include "engine/core/RecentRecords.h"

namespace engine::audio {

AudioDevice::VoiceId HeadlessAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, float volume) {
  volume = std::clamp(volume, 0.0f, 1.0f);
  // Ids only count up, so an old id cannot reach a later voice.
  const VoiceId voice = _nextVoice++;
  _voices.emplace(voice, Voice{clip->LengthSeconds(), volume});
  // The master volume is recorded beside the voice's volume, not multiplied into it.
  _plays.push_back({clip->Name(), _time, volume, _masterVolume});
  KeepRecent(_plays, KeptPlays);
  return voice;
}

void HeadlessAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (auto found = _voices.find(voice); found != _voices.end())
    found->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

void HeadlessAudioDevice::Pause(VoiceId voice) {
  if (auto found = _voices.find(voice); found != _voices.end()) found->second.paused = true;
}

void HeadlessAudioDevice::Resume(VoiceId voice) {
  if (auto found = _voices.find(voice); found != _voices.end()) found->second.paused = false;
}

void HeadlessAudioDevice::Stop(VoiceId voice) {
  _voices.erase(voice);
}

bool HeadlessAudioDevice::IsAlive(VoiceId voice) const {
  return _voices.contains(voice);
}

void HeadlessAudioDevice::SetMasterVolume(float volume) {
  _masterVolume = std::clamp(volume, 0.0f, 1.0f);
}

void HeadlessAudioDevice::Update(float unscaledDeltaTime) {
  // The clock runs on even when voices are paused; only their remaining time waits.
  _time += unscaledDeltaTime;
  for (auto it = _voices.begin(); it != _voices.end();) {
    Voice& voice = it->second;
    if (!voice.paused) voice.remainingSeconds -= unscaledDeltaTime;
    // A 0.5 s clip updated in steps of 0.2 s has 0.3, 0.1, then -0.1 s left and is erased on the
    // third update. Erasing returns the next iterator, which keeps the loop valid.
    it = voice.remainingSeconds <= 0 ? _voices.erase(it) : std::next(it);
  }
}

float HeadlessAudioDevice::VolumeOf(VoiceId voice) const {
  const auto found = _voices.find(voice);
  return found == _voices.end() ? 0.0f : found->second.volume;
}

bool HeadlessAudioDevice::IsPaused(VoiceId voice) const {
  const auto found = _voices.find(voice);
  return found != _voices.end() && found->second.paused;
}

}  // namespace engine::audio
