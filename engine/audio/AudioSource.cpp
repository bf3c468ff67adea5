/*
 * Tracks the device voices this source has started and forwards volume, pause and stop to them,
 * while the device does the playing. Voices end on their own, so ForgetEnded prunes the list
 * before it is updated or extended. Plays asked for during a pause wait in a queue, which UnPause
 * starts and StopAll drops.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine::audio {

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  ForgetEnded();
  // Each one-shot keeps its own scale: at source volume 0.5, one with scale 0.8 is set to 0.4.
  for (const OneShot& oneShot : _oneShots) Device().SetVolume(oneShot.voice, _volume * oneShot.volumeScale);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (!clip) return;
  // Checked before the pause, so an inactive source does not queue clips either.
  if (!IsActiveAndEnabled()) {
    Log::Warning("audio: " + GetGameObject().GetName() + " cannot play " + clip->Name() + " while inactive");
    return;
  }
  if (_paused) {
    _queued.push_back({clip, volumeScale});
    return;
  }
  StartOneShot(clip, volumeScale);
}

void AudioSource::Pause() {
  if (_paused) return;
  _paused = true;
  ForgetEnded();
  for (const OneShot& oneShot : _oneShots) Device().Pause(oneShot.voice);
}

void AudioSource::UnPause() {
  if (!_paused) return;
  _paused = false;
  for (const OneShot& oneShot : _oneShots) Device().Resume(oneShot.voice);
  // The exchange empties the queue, so the next UnPause does not start these clips again. They
  // play at the source volume in force now, not the one at the time of asking.
  for (const Queued& queued : std::exchange(_queued, {})) StartOneShot(queued.clip, queued.volumeScale);
}

bool AudioSource::IsPlaying() const {
  if (_paused || _oneShots.empty()) return false;
  AudioDevice& device = Device();
  // The list may still hold ended voices, so a non-empty list is not enough and the device is
  // asked.
  return std::any_of(_oneShots.begin(), _oneShots.end(),
                     [&device](const OneShot& oneShot) { return device.IsAlive(oneShot.voice); });
}

void AudioSource::OnDisable() {
  StopAll();
}

void AudioSource::OnDestroy() {
  StopAll();
}

AudioDevice& AudioSource::Device() const {
  return GetScene().Locate<AudioDevice>();
}

void AudioSource::StartOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  ForgetEnded();
  _oneShots.push_back({Device().Play(clip, std::clamp(_volume * volumeScale, 0.0f, 1.0f)), volumeScale});
}

void AudioSource::StopAll() {
  // Cleared before the early return: a source paused with nothing sounding can still hold queued
  // clips.
  _queued.clear();
  if (_oneShots.empty()) return;
  // At teardown the device may have been withdrawn from the scene already.
  if (AudioDevice* device = GetScene().TryLocate<AudioDevice>()) {
    for (const OneShot& oneShot : _oneShots) device->Stop(oneShot.voice);
  }
  _oneShots.clear();
}

void AudioSource::ForgetEnded() {
  if (_oneShots.empty()) return;
  AudioDevice& device = Device();
  std::erase_if(_oneShots, [&device](const OneShot& oneShot) { return !device.IsAlive(oneShot.voice); });
}

}  // namespace engine::audio
